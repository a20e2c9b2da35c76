nn : type.
o : nn.
suc : nn -> nn.
c : nn = suc (suc (suc (suc o))).
m : nn = o.

c2 : nn = suc (suc m).
plus : nn -> nn -> nn -> type.
plus/z : {y : nn} plus o y y.

plus/s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (suc m) n (suc p). one+one : plus o m o = plus/z _.
sum : plus (suc (suc m)) (suc (suc (suc o))) (suc (suc (suc (suc (suc m))))) = plus/s (suc o) (suc (suc (suc o))) (suc (suc (suc (suc o)))) (plus/s _ _ _ (plus/z _)).
pf : plus m (suc m) (suc o) = plus/z _.
double : nn -> nn -> type.
twice/i : plus N N M -> double N M.
dd : double o o = twice/i (plus/z _).   %% comment
tag : nn -> type.
mk : {x} tag x.
use : {y} tag y -> type.
hd : use _ (mk c2).
hx : tag _.
tree : type.
red : tree. red2 : tree -> tree.
h : tree -> nn -> tree = [x] [x] red.
