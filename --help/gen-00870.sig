num : type.
o : num.
ns : num -> num.
vect : num -> type.
nil : vect o.
vc : num -> vect N -> vect (ns N).
pair : vect o = nil.
cat : {m : num} {j : num} {p : num} vect m -> vect j -> vect p -> type.
an : cat o N N nil V V. cat/c : cat M N P V W U -> cat (ns M) N (ns P) (vc X V) W (vc X U).
cat1 : cat _ _ _ (vc (ns o) (vc (ns o) nil)) nil (vc (ns o) (vc (ns o) nil)) = cat/c (cat/c an).
eqv : {m : num} vect m -> vect m -> type.   %% comment
er : eqv _ V V.
ev : eqv _ (vc o (vc o nil)) (vc o (vc o nil)) = er.
same : num -> num -> type.
rf : {n : num} same n n.   %% comment
e : same (ns (ns o)) (ns (ns o)) = rf (ns (ns o)).
