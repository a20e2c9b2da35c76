nn : type. nz : nn. s : nn -> nn.
sum : nn -> nn -> nn -> type.
sum_z : {y} sum nz y y. sum_s : {m : nn} {n : nn} {p : nn} sum m n p -> sum (s m) n (s p). sum2 : sum (s nz) (s (s (s nz))) (s (s (s (s nz)))) = sum_s _ _ _ (sum_z _).
d : sum nz (s nz) (s nz) = sum_z _.
der : sum (s nz) nz (s nz) = sum_s _ _ _ (sum_z _).
