%% random signature, 15 declarations
peano : type.
nz : peano.
s : peano -> peano.
add : peano -> peano = [x] s x.
dbl : peano -> peano = [v] s (add v).
sum : peano -> peano -> peano -> type.
sum/z : sum nz N N. sum/s : sum Mx N P -> sum (s Mx) N (s P).
one+one : sum (s (s nz)) (add (s nz)) (dbl (dbl nz)) = sum/s (sum/s sum/z).
pf : sum nz (s (s nz)) (add (add nz)) = sum/z.
one+one2 : sum (add (s nz)) (s (s nz)) (dbl (add (add nz))) = sum/s (sum/s sum/z).
eq : peano -> peano -> type.
eq/refl : {m : peano} eq m m.
pf2 : eq (s (s (s nz))) (s (s (s nz))) = eq/refl _. eq1 : eq (dbl (add nz)) (s (s (s nz))) = eq/refl (s (s (s nz))). 