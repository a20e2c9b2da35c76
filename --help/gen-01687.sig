nn : type.
zero : nn.
s : nn -> nn. add : nn -> nn = [y] s (s (s y)).
dbl : nn -> nn = [w] s (s (s (add w))).
plus : nn -> nn -> nn -> type.
plus/z : plus zero N1 N1.
plus_s : plus M N P -> plus (s M) N (s P).
der : plus (s zero) (s zero) (s (s zero)) = plus_s plus/z.
d : plus (s (s (s zero))) (s (s zero)) (add (s (s zero))) = plus_s (plus_s (plus_s plus/z)).
