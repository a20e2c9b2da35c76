num : type.
o : num.
succ : num -> num.
one : num = succ o.
one2 : num = succ (succ o).
f : num -> num = [x] succ x.
plus2 : num -> num = [y] succ (succ y).
sum : num -> num -> num -> type.
pz : sum o N N.
ps : sum M N P -> sum (succ M) N (succ P).
der : sum (plus2 one) o (plus2 (succ o)) = ps (ps (ps pz)).
dbl : num -> num -> type.
di : sum N N M -> dbl N M.
db : dbl (f (succ (succ o))) (succ (succ (succ (succ (succ (succ (succ o))))))) = di (ps (ps (ps pz))).
tag : num -> type. lbl : {n} tag n.
use : {m} tag m -> type.
used : use _ (lbl (plus2 o)).
