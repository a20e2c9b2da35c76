%% random signature, 13 declarations
peano : type.
z : peano.
ns : peano -> peano.   %% comment
add : peano -> peano -> peano -> type.
add_z : add z N N.
add_s : add M N P -> add (ns M) N (ns P).
der : add (ns (ns z)) (ns (ns (ns z))) (ns (ns (ns (ns (ns z))))) = add_s (add_s add_z).
pf : add (ns (ns (ns z))) z (ns (ns (ns z))) = add_s (add_s (add_s add_z)).
der2 : add (ns (ns (ns z))) z (ns (ns (ns z))) = add_s (add_s (add_s add_z)).
same : peano -> peano -> type.
rf : {n : peano} same n n.
q : same (ns z) (ns z) = rf _.
pf2 : same (ns (ns (ns (ns z)))) (ns (ns (ns (ns z)))) = rf (ns (ns (ns (ns z)))).
