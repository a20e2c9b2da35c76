nn : type.
o : nn.
ns : nn -> nn.
sum : nn -> nn -> nn -> type.
sum_z : {y : nn} sum o y y.
sum_s : {m : nn} {n : nn} {p} sum m n p -> sum (ns m) n (ns p). pf : sum (ns (ns (ns o))) (ns o) (ns (ns (ns (ns o)))) = sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (sum_z (ns o)))).

