%% random signature, 17 declarations
nn : type.
z : nn.   %% comment
s : nn -> nn.
plus : nn -> nn -> nn -> type.
plus_z : {y} plus z y y.
plus/s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (s m) n (s p). pf : plus (s z) (s (s z)) (s (s (s z))) = plus/s _ _ _ (plus_z (s (s z))).
d : plus (s (s (s z))) (s (s z)) (s (s (s (s (s z))))) = plus/s _ _ _ (plus/s _ _ _ (plus/s _ _ _ (plus/s _ _ _ (plus_z _)))).
same : nn -> nn -> type.   %% comment
same/refl : {n : nn} same n n.
e : same (s (s (s z))) (s (s (s z))) = same/refl _.
q : same (s z) (s z) = same/refl (s z).
eq1 : same (s (s (s (s z)))) (s (s (s (s z)))) = same/refl _.
mark : nn -> type.
mk : {n} mark n.
chk : {y} mark y -> type. used : chk _ (mk (s (s z))).
