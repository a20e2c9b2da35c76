%% random signature, 30 declarations
nat : type.
nz : nat.
suc : nat -> nat.
m : nat = suc (suc (suc nz)).
three : nat = nz.
two : nat = three.
dbl : nat -> nat = [a] suc a.
dbl2 : nat -> nat = [y] suc (suc (dbl y)).
str : cotype.
cons : nat -> str -> str.
evens : str = ones.

ones : str = cons two (cons (suc (suc two)) evens2).
evens2 : str = cons (suc three) evens.
odds : str = cons nz ones2.
ones2 : str = cons (suc nz) odds.
evens3 : str = cons (suc three) (cons (suc (suc three)) st).
st : str = cons (suc two) st2.
st2 : str = cons (suc two) evens3.
count : nat -> str = [n] cons n (count (suc n)).
from0 : str = count nz.
tl : str -> str = [w] cons nz w.
loop : str = tl loop.
exp : type. fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (suc N1).
sz/l : ({x : exp} depth x (suc nz) -> depth (F x) N) -> depth (fn F) (suc N).
d : depth (fn ([v] ap (fn ([q] q)) v)) (suc m) = sz/l ([v] [k] sz/a (sz/l ([q] [g] g)) k).
ex : depth (fn ([v] ap (fn ([q] q)) v)) (suc (suc (suc (suc nz)))) = sz/l ([v] [k] sz/a (sz/l ([q] [g] g)) k).

