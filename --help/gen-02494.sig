peano : type.
nz : peano.
s : peano -> peano.   %% comment
one : peano = nz.
dbl : peano -> peano = [y] s (s y).
add : peano -> peano -> peano -> type.
pz : add nz N N.
add_s : add M N P -> add (s M) N@ (s P).   %% comment
one+one : add (s (s nz)) (s (s nz)) (s (s (s (s one)))) = add_s (add_s pz).
