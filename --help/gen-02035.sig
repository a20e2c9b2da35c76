nn : type.   %% comment
z : nn.
suc : nn -> nn.
pl : nn -> nn -> nn -> type.
pl_z : {y} pl z y y.   %% comment
ps : {m : nn} {n : nn} {p : nn} pl m n p -> pl (suc m) n (suc p). pf : pl z (suc (suc (suc z))) (suc (suc (suc z))) = pl_z _.
one+one : pl (suc z) (suc (suc z)) (suc (suc (suc z))) = ps _ _ _ (pl_z _).
d : pl (suc (suc z)) (suc (suc z)) (suc (suc (suc (suc z)))) = ps (suc z) (suc (suc z)) (suc (suc (suc z))) (ps z (suc (suc z)) (suc (suc z)) (pl_z _)).
eq : nn -> nn -> type.
refl : {n : nn} eq n n.
eq1 : eq (suc (suc (suc z))) (suc (suc (suc z))) = refl (suc (suc (suc z))).
tree : type.
leaf : tree.
h : tree -> tree = [b] b.
