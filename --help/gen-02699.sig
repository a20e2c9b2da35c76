peano : type.
zero : peano.
succ : peano -> peano.
plus2 : peano -> peano = [y] succ (succ (succ y)). dbl : peano -> peano = [b] succ b.
vec : peano -> type.   %% comment
vnil : vec zero.
vcons : peano -> vec N1 -> vec (succ N1).
pair : vec (succ zero) = vcons zero vnil.
cat : {m : peano} {j : peano} {k : peano} vec m -> vec j -> vec k -> type.
cat/n : cat zero N N vnil V V.
cat/cons : cat M N P V W U -> cat (succ M) N (succ P) (vcons X V) W (vcons X U).
ap : cat _ _ _ vnil vnil vnil = cat/n. push : {m : peano} vec m -> vec (succ m) = [m] [v] vcons (succ zero) v. p1 : vec (succ zero) = push zero vnil.
str : cotype.
sc : peano -> str -> str.
a : str = sc (succ zero) (sc (succ (succ zero)) a).
zeros : str = sc zero a2.
a2 : str = sc zero zeros.
zeros2 : str = sc (succ zero) b.
b : str = odds.
odds : str = zeros2.   %% comment
count : peano -> str = [n] sc n (count (succ n)).
pre : str -> str = [y] sc zero y.
loop : str = pre loop.
