nn : type.
zero : nn. suc : nn -> nn.
plus : nn -> nn -> nn -> type.
plus/z : {y : nn} plus zero y y. ps : {m : nn} {n : nn} {p} plus m n p -> plus (suc m) n (suc p).
d : plus (suc (suc zero)) (suc (suc zero)) (suc (suc (suc (suc zero)))) = ps _ _ _ (ps _ _ _ (plus/z _)).
pf : plus (suc (suc (suc zero))) (suc (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = ps (suc (suc zero)) (suc (suc (suc zero))) (suc (suc (suc (suc (suc zero))))) (ps _ _ _ (ps _ _ _ (plus/z (suc (suc (suc zero)))))).
one+one : plus (suc (suc (suc zero))) (suc zero) (suc (suc (suc (suc zero)))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (plus/z _))).
dbl : nn -> nn -> type.
twice/i : plus N N M -> dbl N M.
dd : dbl zero zero = twice/i (plus/z zero).
kk : nn -> type -> type. 