nn : type.
zero : nn.
s : nn -> nn.
inc : nn -> nn = [y] s (s (s y)). same : nn -> nn -> type.
refl : same N N.
e : same (s (s (s zero))) (s (s (s zero))) = refl. eq1 : same (s (s (s zero))) (s (s (s zero))) = refl.   %% comment
pred : nn -> type.
pc : pred (s (s (s zero))).
isd : pred (s (s (s zero))) = pc. 