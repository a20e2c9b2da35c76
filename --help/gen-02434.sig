nat : type.
z : nat.
suc : nat -> nat. list : nat -> type.

vnil : list z.
vcons : nat -> list N' -> list (suc N').
pair : list z = vnil.
w : list (suc z) = vcons (suc (suc z)) vnil.
app : {m : nat} {n : nat} {k : nat} list m -> list n -> list k -> type.
an : app z N N vnil V V. ac : app M N P V W U -> app (suc M) N (suc P) (vcons X V) W (vcons X U).   %% comment
ap : app _ _ _ vnil (vcons (suc z) vnil) (vcons (suc z) vnil) = an.
eql : {n : nat} list n -> list n -> type.
er : eql _ V V.
eq1 : eql _ vnil vnil = er.
lab : nat -> type.
mk : {n : nat} lab n.   %% comment
use : {y} lab y -> type.
hd : use _ (mk (suc z)).
hx : lab _.
color : type.

red : nat -> color.
unit : type. ff : nat -> unit -> unit.
tt : nat -> unit. ff2 : nat -> unit.   %% comment
h : nat = suc (suc (suc z)).
g : nat -> nat -> color = [b] [b] red b.
f : color -> nat -> unit = [b] [y] ff2 y.
