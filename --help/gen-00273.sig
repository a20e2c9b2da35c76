nn : type.
z : nn.
succ : nn -> nn.
add : nn -> nn = y] succ y.
dbl : nn -> nn = [b] succ b.
list : nn -> type.
vnil : list z.
vcons : nn -> list N -> list (succ N).
w : list (succ (succ (succ z))) = vcons (succ (succ z)) (vcons z (vcons z vnil)).
ys : list (succ (succ (succ z))) = vcons z (vcons z (vcons z vnil)).

cat : {m : nn} {j : nn} {k : nn} list m -> list j -> list k -> type. cat/n : cat _ _ _ vnil V V. cat/c : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
apd : cat _ _ _ (vcons z vnil) vnil (vcons z vnil) = cat/c cat/n.
eqv : {m : nn} list m -> list m -> type.   %% comment
eqv/refl : eqv _ V V.
ev : eqv z vnil vnil = eqv/refl. mark : nn -> type.
mk : {x} mark x.
holds : {m} mark m -> type.
hd : holds _ (mk (succ (succ (succ z)))).
