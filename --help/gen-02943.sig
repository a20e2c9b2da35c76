nn : type.
z : [x] nn.
ns : nn -> nn. add : nn -> nn -> nn -> type.
add_z : add z N N.
ps : add M N P' -> add (ns M) N (ns P'). pf : add (ns (ns (ns z))) (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = ps (ps (ps add_z)).

pf2 : add (ns z) (ns z) (ns (ns z)) = ps add_z.
pf3 : add (ns (ns (ns z))) (ns (ns z)) (ns (ns (ns (ns (ns z))))) = ps (ps (ps add_z)).
