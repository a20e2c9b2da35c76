peano : type.
zero : peano.
suc : peano -> peano.
two : peano = suc (suc (suc (suc zero))).
one : peano = suc (suc zero).
f : peano -> peano = [x] suc (suc (suc x)).
v : peano -> type.
nil : v zero.
vcons : {n : peano} {q : peano} v n -> v (suc n).
v2 : v one = vcons _ one (vcons _ zero nil).
mark : peano -> type.
lbl : {x} mark x.
chk : {y} mark y -> type.   %% comment
hd : chk _ (lbl (suc zero)).
