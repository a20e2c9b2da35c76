nn : type.
zero : nn.
succ : nn -> nn.
k : nn = succ (succ zero).
k2 : nn = succ (succ (succ (succ zero))).
sum : nn -> nn -> nn -> type.
pz : sum zero N2 N2.
sum/s : sum M N P -> sum (succ M) N (succ P).
one+one : sum zero (succ zero) (succ zero) = pz.
one+one2 : sum zero zero zero = pz.
dbl : nn -> nn -> type.
di : sum N N M' -> dbl N M'.
d2 : dbl (succ (succ (succ zero))) (succ (succ (succ (succ (succ (succ zero)))))) = di (sum/s (sum/s (sum/s pz))).
color : type.
node : nn -> color.
ff : color -> nn -> color.
red : color.
f : nn -> nn -> nn = [a] [a] ff (ff red a) (succ (succ zero)).
h : nn -> nn -> color = [a] [w] red.

