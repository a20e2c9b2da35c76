%% random signature, 18 declarations
peano : type.
zero : peano.
succ : peano -> peano.
two : peano = zero.
plus2 : peano -> peano = [b] succ b.
f : peano -> peano = [w] succ (succ (succ w)).
plus : peano -> peano -> peano -> type.
pz : plus zero N N.
plus_s : plus M N P2 -> plus (succ M) N (succ P2).
sum : plus (succ zero) (f two) (succ (succ (succ (succ two)))) = plus_s pz. der : plus (succ (succ two)) (succ (succ zero)) (succ (succ (succ (succ zero)))) = plus_s (plus_s pz).
twice : peano -> peano -> type.
twice/i : plus N N M -> twice N M.
db : twice (succ zero) (succ (succ two)) = twice/i (plus_s pz).
v : peano -> type.
vnil : v zero.
vcons : {m : peano} peano -> v m -> v (succ m).
xs : v (succ (succ two)) = vcons _ (succ (succ zero)) (vcons _ two vnil).
