%% random signature, 9 declarations
nn : type.
z : nn.
ns : nn -> nn.
add : nn -> nn -> nn -> type.
add_z : {y : nn} add z y y.
ps : {m : nn} {n : nn} {p} add m n p -> add (ns m) n (ns p).
one+one : add (ns (ns (ns z))) (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = ps (ns (ns z)) (ns (ns (ns z))) (ns (ns (ns (ns (ns z))))) (ps _ _ _ )(ps _ _ _ (add_z _))). pf : add (ns (ns z)) z (ns (ns z)) = ps _ _ _ (ps _ _ _ (add_z _)).
d : add z (ns (ns (ns z))) (ns (ns (ns z))) = add_z _.
