nn : type.
z : nn.
s : nn -> nn. plus : nn -> nn -> nn -> type. plus/z : {n : nn} plus z n n.
plus/s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (s m) n (s p).
d : plus z z z = plus/z _.
one+one : plus (s (s z)) (s (s (s z))) (s (s (s (s (s z))))) = plus/s _ _ _ (plus/s _ _ _ (plus/z _)).
