nn : type.
o : nn.
s : nn -> nn.
one : nn = s (s o). one2 : nn = s o.
two : nn = s (s o).
plus : nn -> nn -> nn -> type.
plus/z : plus o Nx Nx.
plus/s : plus M N P' -> unknownname (s M) N (s P').
pf : plus one2 o (s o) = plus/s plus/z.
one+one : plus (s (s o)) (s two) (s (s (s (s (s o))))) = plus/s (plus/s plus/z).

d : plus (s (s o)) (s (s (s o))) (s (s (s (s one2)))) = plus/s (plus/s plus/z). 