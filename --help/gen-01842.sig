nn : type.

zero : nn. suc : nn -> nn.
f : nn -> nn = [a] suc (suc (suc a)).
add : nn -> nn = [x] suc (suc (suc x)).
plus : nn -> nn -> nn -> type.
pz : plus zero N N.
plus_s : plus M N P1 -> plus (suc M) N (suc P1).
sum : plus (suc (suc zero)) (suc (suc (suc zero))) (f (suc (suc zero))) = plus_s (plus_s pz).
