nn : type.
zero : nn.
succ : nn -> nn.
v : nn -> type.
vnil : v zero.
vcons : {m : nn} nn -> v m -> v (succ m).
pair : v (succ (succ zero)) = vcons _ zero (vcons _ (succ (succ zero)) vnil).
append : {m : nn} {j : nn} {p : nn} v m -> v j -> v p -> type.
cat/n : append _ _ _ vnil V V.
append/cons : append _ _ _ V W U -> append _ _ _ (vcons _ X V) W (vcons _ X U).
cat1 : append _ _ _ (vcons _ zero (vcons _ (succ zero) vnil)) vnil (vcons _ zero (vcons _ (succ zero) vnil)) = append/cons (append/cons cat/n).
push : {n : nn} v n -> v (succ n) = [n] [w] vcons _ zero w. gv : v (succ zero) = push zero vnil.
mark : nn -> type. tagged : {x : nn} mark x.
use : {y} mark y -> type.
hd : use _ (tagged (succ zero)).
