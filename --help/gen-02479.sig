peano : type.
nz : peano. succ : peano -> peano.
inc : peano -> peano = [x] succ (succ x).
add : peano -> peano -> unknownname -> type.
add_z : add nz N N.
add_s : add M N Px -> add (succ M) N (succ Px).
one+one : add nz (inc (succ nz)) (inc (succ nz)) = add_z.
pf : add (succ nz) (succ nz) (succ (succ nz)) = add_s add_z.   %% comment
