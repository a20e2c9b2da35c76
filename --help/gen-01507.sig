nn : type.
z : nn.
s : nn -> nn.
same : nn -> nn -> type.
same/refl : {m : nn} same m m.
same : nn -> nn -> type.
pf : same (s (s (s (s z)))) (s (s (s (s z)))) = same/refl _.
