nn : type. nz : nn.
s : nn -> nn.
same : nn -> nn -> type. rf : {n : nn} same n n.
q : same (s (s (s (s nz)))) (s (s (s (s nz)))) = rf _.
e : same (s (s (s nz))) (s (s (s nz))) = rf _.
eq1 : same (s (s (s nz))) (s (s (s nz))) = rf _.
