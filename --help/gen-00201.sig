nn : type.
o : nn.
ns : nn -> nn.
one : nn = ns (ns (ns o)). add : nn -> nn = [x] ns x.
plus2 : nn -> nn = [y] ns (ns y).
plus : nn -> nn -> nn -> type.
plus_z : plus o N N.
plus/s : plus M N P -> plus (ns M) N (ns P).
der : plus (ns o) (ns (ns (ns o))) (ns (ns (ns (ns o)))) = plus/s plus_z.
one+one : plus one (ns o) (ns (ns (ns (ns o)))) = plus/s (plus/s (plus/s plus_z)).
one+one2 : plus (ns o) (add o) (ns (ns o)) = plus/s plus_z.
twice : nn -> nn -> type.
di : plus N N M' -> twice N M'.
d2 : twice (add (add o)) (ns one) = di (plus/s (plus/s plus_z)).
stream : cotype.
sc : nn -> stream -> stream.
odds : stream = sc (ns o) st.
st : stream = sc (ns o) a.
a : stream = odds.
iter : nn -> stream = [n] sc n (iter (ns n)). all : stream = iter o.
tm : type. abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm.
size : tm -> nn -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sz/l : ({x : tm} size x (ns o) -> size (F x) N) -> size (abs F) (ns N).

d : size (abs ([y] abs ([w] y))) (ns (ns (ns o))) = sz/l ([y] [h] sz/l ([w] [g] h)).
