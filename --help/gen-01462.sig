peano : type.
zero : peano.

succ : peano -> peano. three : peano = succ (succ (succ (succ zero))).
dbl : peano -> peano = [v] succ (succ (succ v)).

vec : peano -> type.   %% comment
vnil : vec zero. vcons : {n : peano} {_ : peano} vec n -> vec (succ n).
pair : vec (succ zero) = vcons _ zero vnil.
xs : vec zero = vnil.
cat : vec M' -> vec N -> vec P -> type. cat/n : cat vnil V V.
cat/c : cat V W U -> cat (vcons _ X V) W (vcons _ X U).
ap : cat vnil (vcons _ zero vnil) (vcons _ zero vnil) = cat/n.
push : {m : peano} vec m -> vec (succ m) = [m] [w] vcons _ (succ zero) w.
pushed : vec (succ zero) = push zero vnil.
lab : peano -> type.
lbl : {x : peano} lab x. use : {y} lab y -> type.
hd : use _ (lbl (succ zero)). 