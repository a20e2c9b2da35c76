%% random signature, 12 declarations
peano : type.
nz : peano.
ns : peano -> peano.

k : peano = ns (ns nz).
k2 : peano = nz.
c : peano = ns (ns nz). add : peano -> peano -> peano -> type.
add_z : add nz N N.
add_s : add M N P2 -> add (ns M) N (ns P2).
der : add nz nz k2 = add_z.
sum : add k (ns c) (ns (ns (ns (ns (ns nz))))) = add_s (add_s add_z).
der2 : add (ns (ns (ns nz))) (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns k2)))))) = add_s (add_s (add_s add_z)).
