nn : type.
z : nn.
ns : nn -> nn.
two : nn = ns (ns (ns z)).
inc : nn -> nn = [y] ns (ns y). sum : nn -> nn -> nn -> type.
sum/z : {y : nn} sum z y y.
sum_s : {m : nn} {n : nn} {p} sum m n p -> sum (ns m) n (ns p).
pf : sum two (inc z) (ns (ns two)) = sum_s _ _ _ (sum_s _ _ _ (sum_s _ _ _ (sum/z _))).
double : nn -> nn -> type.
di : sum N N M -> double N M. d2 : double (ns (ns z)) (ns (ns (ns (ns z)))) = di (sum_s _ _ _ (sum_s z (ns (ns z)) (ns (ns z)) (sum/z (ns (ns z))))).
tag : nn -> type.
tagged : {n} tag n.
chk : {m} tag m -> type.
hd : chk _ (tagged (ns z)).
unit : type.
node : unit.
leaf : nn -> unit.
tt : nn -> unit.
color : type. tt2 : color.
def : unit -> color = [y] tt2.
k : unit -> nn = [x] z.   %% comment
