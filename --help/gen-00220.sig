nat : type.
o : nat.
suc : nat -> nat.
m : nat = suc (suc (suc (suc o))).
plus : nat -> nat -> nat -> type.
plus/z : plus o N N.
plus/s : plus M' N P -> plus (suc M') N (suc P).
d : plus o o o = plus/z.
pf : plus (suc (suc (suc o))) o (suc (suc (suc o))) = plus/s (plus/s (plus/s plus/z)).
pf2 : plus (suc (suc (suc o))) o (suc (suc (suc o))) = plus/s (plus/s (plus/s plus/z)). tag : nat -> type.
lbl : {n : nat} tag n.

holds : {y} tag y -> type.

used : holds _ (lbl (suc (suc (suc o)))).
bool : type.
ff : bool.
leaf : nat -> bool.   %% comment
bool2 : type.
red : bool2.
red2 : bool -> bool2. leaf2 : bool -> bool2.
g : nat -> nat -> nat = [y : nat] [y] suc y.
def : nat -> bool -> nat = [y] [y] o.
f : bool2 -> nat -> bool2 = [a] [y] red2 (leaf (def y ff)).
g2 : bool2 -> nat -> bool = [x] [b] leaf o.
