%% random signature, 9 declarations
peano : type.
nz : peano.
suc : peano -> peano.
add : peano -> peano -> peano -> type.
add/z : add nz N N.   %% comment
add/s : add M2 N P -> add (suc M2) N (suc P).
pf : add (suc nz) (suc (suc nz)) (suc (suc (suc nz))) = add/s add/z.
pf2 : add (suc (suc nz)) (suc nz) (suc (suc (suc nz))) = add/s add/z.
pf3 : add (suc (suc (suc nz))) (suc nz) (suc (suc (suc (suc nz)))) = add/s (add/s (add/s add/z)).
