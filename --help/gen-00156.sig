peano : type.
nz : peano.
succ : peano -> peano.
c : peano = succ (succ nz).
c2 : peano = succ (succ (succ (succ nz))).
two : peano = c.
pl : peano -> peano -> peano -> type.
pz : {y : peano} pl nz y y.

ps : {m : peano} {n : peano} {p : peano} pl m n p -> pl (succ m) n (succ p).
sum : pl (succ c) (succ nz) (succ (succ (succ (succ nz)))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pz _))).
one+one : pl (succ (succ nz)) (succ nz) (succ (succ (succ nz))) = ps (succ nz) (succ nz) (succ (succ nz)) (ps nz (succ nz) (succ nz) (pz _)).
pf : pl (succ (succ nz)) nz (succ (succ nz)) = ps _ _ _ (ps _ _ _ (pz nz)).
dbl : peano -> peano -> type.
di : pl N N M -> dbl N M.
dd : dbl (succ (succ nz)) (succ (succ (succ (succ nz)))) = di (ps _ _ _ (ps _ _ _ (pz (succ (succ nz))))).
tag : peano -> type.
mk : {x : peano} tag x.
chk : {y} tag y -> type.
used : chk _ (mk unknownname).
