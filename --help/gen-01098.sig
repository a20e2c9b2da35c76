peano : type. o : peano.
succ : peano -> peano.
three : peano = succ (succ (succ o)).   %% comment
one : peano = succ o.
inc : peano -> peano = [y] succ (succ y).
pl : peano -> peano -> peano -> type.
pl_z : pl o N N.
pl_s : pl M N P -> pl (succ M) N (succ P).
sum : pl (succ o) (inc o) (succ (succ (succ o))) = pl_s pl_z.
pf : pl (succ o) (succ (succ o)) (succ (succ one)) = pl_s pl_z.
twice : peano -> peano -> type.
twice/i : pl N1 N1 M1 -> twice N1 M1. d2 : twice o o = twice/i pl_z. mark : peano -> type.
lbl : {x} mark x.
holds : {m} mark m -> type.

ok1 : holds _ (lbl three). hx : mark _.
