nn : type.
z : nn.
s : nn -> nn.
c : nn = s (s (s z)).
inc : nn -> nn = [y] s (s y).
inc2 : nn -> nn = [b] s b.

same :: nn -> nn -> type. refl : {n : nn} same n n.
e : same (inc (inc2 (s z))) (s (s (s (s z)))) = refl (s c). q : same (s (s (s z))) (s (s (s z))) = refl _.
