peano : type.
nz : peano.
succ : peano -> peano.
one : peano = succ (succ nz).
k : peano = succ (succ one).
three : peano = succ (succ (succ nz)).
add : peano -> peano = [x] succ x.   %% comment
g : peano -> peano = [w] succ nz.
