%% random signature, 9 declarations
nn : type. z : nn.
ns : nn -> nn.
sum : nn -> nn -> nn -> type. pz : {n : nn} sum z n n.
ps : {m : nn} {n : nn} {p} sum m n p -> sum (ns m) n (ns p).
d : sum (ns (ns z)) (ns (ns z)) (ns (ns (ns (ns z)))) = ps _ _ _ (ps z (ns (ns z)) (ns (ns z)) (pz _)).
one+one : sum (ns (ns (ns z))) (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pz _))).
d2 : sum z (ns z) (ns z) = pz _.
