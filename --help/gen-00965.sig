nn : type.
zero : nn.
ns : nn -> nn.
sum : nn -> nn -> nn -> type.
sum_z : {y} sum zero y y.

sum/s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (ns m) n (ns p).
sum2 : sum (ns (ns zero)) zero (ns (ns zero)) = sum/s _ _ _ (sum/s _ _ _ (sum_z zero)).

d : sum zero (ns zero) (ns zero) = sum_z _.
d2 : sum (ns (ns zero)) (ns (ns zero)) (ns (ns (ns (ns zero)))) = sum/s _ _ _ (sum/s _ _ _ (sum_z _)).
dbl : nn -> nn -> type.
twice/i : sum N2 N2 Mx -> dbl N2 Mx.

dd : dbl (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = twice/i (sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum_z (ns (ns (ns zero))))))).
list : nn -> type.
vnil : list zero.
vcons : nn -> list N -> list (ns N).
w : list (ns (ns (ns zero))) = vcons (ns zero) (vcons zero (vcons (ns (ns zero)) vnil)). ys : list (ns (ns (ns zero))) = vcons zero (vcons (ns zero) (vcons zero vnil)). same : {m : nn} list m -> list m -> type.
same/refl : {n : nn} {v} same n v v.
e : same _ vnil vnil = same/refl _ _.
pad : {m : nn} list m -> list (ns m) = [m] [v] vcons (ns (ns zero)) v.
gv : list (ns zero) = pad zero vnil.
