nn : type.
o : nn.
s : nn -> nn.
dbl : nn -> nn = [v] s (s v).
inc : nn -> nn = [y] s (s y).
plus : nn -> nn -> nn -> type.
pz : plus o N N.

ps : plus Mx N P -> plus (s Mx) N (s P).
pf : plus (s (s (s o))) (dbl (s o)) (inc (dbl (s (s o)))) = ps (ps (ps pz)).
twice : nn -> nn -> type.
di : plus N N M -> twice N M.
db : twice (s o) (inc (s o)) = di (ps pz). 