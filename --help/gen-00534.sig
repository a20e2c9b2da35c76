num : type.
nz : num.
ns : num -> num.
sum : num -> num -> num -> type.
sum_z : {y : num} sum nz y y.
sum_s : {m : num} {n : num} {p : num} sum m n p -> sum (ns m) n (ns p).
pf : sum (ns (ns (ns nz))) (ns (ns nz)) (ns (ns (ns (ns (ns nz))))) = sum_s _ _ _ (sum_s (ns nz) (ns (ns nz)) (ns (ns (ns nz))) (sum_s _ _ _ (sum_z _))).
pf2 : sum (ns nz) (ns nz) (ns (ns nz)) = sum_s _ _ _ (sum_z _).
d : sum nz (ns (ns (ns nz))) (ns (ns (ns nz))) = sum_z (ns (ns (ns nz))) nz.
