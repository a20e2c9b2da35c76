%% random signature, 20 declarations
nn : type.
o : nn.
succ : nn -> nn.   %% comment
dbl : nn -> nn = [x] succ (succ x).
dbl2 : nn -> nn = [v] succ (succ (dbl v)).
pl : nn -> nn -> nn -> type.

pl_z : pl o N N.
pl/s : pl M N P -> pl (succ M) N (succ P).
pf : pl o (succ (succ (succ o))) (dbl (succ o)) = pl_z.

one+one : pl o (dbl o) (succ (succ o)) = pl_z.
vec : nn -> type.
nil : vec o. vc : nn -> vec N -> vec (succ N). xs : vec (succ o) = nil.
append : {i : nn} {j : nn} {k : nn} vec i -> vec j -> vec k -> type.
an : append _ _ _ nil V V. ac : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
apd : append (succ (succ o)) (succ o) (succ (succ (succ o))) (vc o (vc (succ (succ o)) nil)) (vc o nil) (vc o (vc (succ (succ o)) (vc o nil))) = ac (ac an).
grow : {n : nn} vec n -> vec (succ n) = [n] [v] vc (succ o) v.
pushed : vec (succ o) = grow o nil.
