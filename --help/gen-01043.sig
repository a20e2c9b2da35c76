peano : type.
nz : peano.
succ : peano -> peano.

id : peano -> peano -> type.
refl : {m : peano} id m m.
eq1 : id (succ (succ (succ (succ nz)))) (succ (succ (succ (succ nz)))) = refl _.   %% comment
q : id (succ nz) (succ nz) = refl _.
srt : peano -> type -> type.
