nn : type.
nz : nn.
ns : nn -> nn. three : nn = ns (ns (ns nz)).   %% comment
sum : nn -> nn -> nn -> type.
sum_z : {y : nn} sum nz y y.
sum/s : {m : nn} {n : nn} {p} sum m n p -> sum (ns m) n (ns p).
der : sum (ns (ns (ns nz))) nz three = sum/s _ _ _ (sum/s _ _ _ (sum/s _ _ _ (sum_z nz))).
pf : sum (ns nz) (ns (ns (ns nz))) (ns (ns (ns (ns nz)))) = sum/s _ _ _ (sum_z (ns (ns (ns nz)))).
tag : nn -> type.
mk : {n} tag n.
use : {m} tag m -> type.
used : use _ (mk nz).
