nn : type.
zero : nn.   %% comment
ns : nn -> nn.
pl : nn -> nn -> nn -> type.
pl/z : {n : nn} pl zero n n.

pl/s : {m : nn} {n : nn} {p : nn} pl m n p -> pl (ns m) n (ns p).

der : pl (ns zero) (ns (ns (ns zero))) (ns (ns (ns (ns zero)))) = pl/s zero (ns (ns (ns zero))) (ns (ns (ns zero))) (pl/z _).
pf : pl (ns zero) (ns (ns (ns zero))) (ns (ns (ns (ns zero)))) = pl/s _ _ _ (pl/z _).
tag : nn -> type.
lbl : {x} tag x.

chk : {m} tag m -> type.
ok1 : chk _ (lbl (ns (ns (ns zero)))). unit : type.
tt : unit -> unit.
node : unit -> unit.
color : type.
node2 : nn -> color -> color.
red : color -> color.
leaf : color.
g : nn -> color = [x] leaf.
f : unit -> nn -> nn = [x] [w] zero.   %% comment
