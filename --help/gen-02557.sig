nn : type.
nz : nn.
s : nn -> nn.

k : nn = s (s (s (s nz))).

f : nn -> nn = [x] s (s x).
f2 : nn -> nn = [a] s (s (s a)).
eq : nn -> nn -> type.
rf : {n : nn} eq n n.
eq1 : eq (f2 nz) (s (s (s nz))) = rf _. eq1'2 : eq (s nz) (s nz) = rf _.

