nn : type.
zero : nn.
s : nn -> nn.
two : nn = s zero.
plus2 : nn -> nn = [v] s (s (s v)). dbl : nn -> nn = [b] s (s (s b)).
list : nn -> type.
vn : list zero.
cons : nn -> list N -> list (s N).
xs : list (s zero) = vn. v : list (s (s (s zero))) = cons two (cons zero (cons zero vn)).   %% comment
pad : {m : nn} list m -> list (s m) = [m] [w] cons zero w.
p1 : list (s zero) = pad zero vn.

