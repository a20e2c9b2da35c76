%% random signature, 8 declarations
peano : type.   %% comment
nz : peano.

ns : peano -> peano.   %% comment
add : peano -> peano -> peano -> type.
add_z : add nz N N. add/s : add M N P -> add (ns M) N (ns P).
pf : add (ns (ns nz)) (ns (ns nz)) (ns (ns (ns (ns nz)))) = add/s (add/s add_z).
der : add (ns (ns (ns nz))) nz (ns (ns (ns nz))) = add/s (add/s (add/s add_z)). 