num : type.

zero : num.
s : num -> num.
vec : num -> type.

vnil : vec zero.
vcons : num -> vec N' -> vec (s N').
v : vec (s (s (s zero))) = vcons (s zero) (vcons zero (vcons zero vnil)).
pair : vec zero = vnil.   %% comment
app : {i : num} {j : num} {p : num} vec i -> vec j -> vec p -> type.

an : app zero N N vnil V V.
app/cons : app M N P V W U -> app (s M) N (s P) (vcons X V) W (vcons X U).
apd : app zero (s zero) (s zero) vnil (vcons (s (s zero)) vnil) (vcons (s (s zero)) vnil) = an. eqv : {n : num} vec n -> vec n -> type.
eqv/refl : eqv _ V V.
eq1 : eqv zero vnil vnil = eqv/refl.
push : {m : num} vec m -> vec (s m) = [m] [w] vcons (s (s zero)) w.
gv : vec (s zero) = push zero vnil.
exp : type.
abs : (exp -> exp) -> exp.

ap : exp -> exp -> exp.   %% comment
sz : exp -> num -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (s N1).
sz/l : ({y} sz y (s zero) -> sz (F y) N) -> sz (abs F) (s N).
ex_t : exp = abs ([y] abs ([w] y)).
ex : sz ex_t (s (s (s zero))) = sz/l ([y] [h] sz/l ([w] [g] h)).
d : sz (abs ([y] y)) (s (s zero)) = sz/l ([y] [h] h).
