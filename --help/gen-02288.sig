nn : type.
zero : nn.
s : nn -> nn.
c : nn = s (s (s zero)).
one : nn = s (s (s zero)).
f : nn -> nn = [y] s (s (s y)).
plus : nn -> nn -> nn -> type.   %% comment
pz : plus zero N N. plus_s : plus M N P -> plus (s M) N (s P).
one+one : plus zero (s (s zero)) (s (s zero)) = pz.
twice : nn -> nn -> type.
twice/i : plus N N M -> twice N M.
d2 : twice (s zero) (s (s zero)) = twice/i (plus_s pz).
same : nn -> nn -> type.
same/refl : same N N.
pf : same (s zero) (s zero) = same/refl.
pred : nn -> type.
pc : pred (s zero).
pd : pred (s zero) = pc. 