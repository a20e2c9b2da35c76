nat : type.
o : nat.
succ : nat -> nat.
vec : nat -> type.
vnil : vec o. vcons : nat -> vec N -> vec (succ N).
w : vec (succ (succ (succ o))) = vcons (succ (succ o)) (vcons (succ (succ o)) (vcons (succ o) vnil)). v : vec (succ (succ (succ o))) = vcons o (vcons o vnil).
cat : vec M -> vec N -> vec P -> type.
an : cat vnil V V.

cat/c : cat V W U -> cat (vcons X V) W (vcons X U).   %% comment
cat1 : cat (vcons o (vcons o vnil)) vnil (vcons o (vcons o vnil)) = cat/c (cat/c an).
same : {m : nat} vec m -> vec m -> type.
er : same _ V V. ev : same (succ (succ o)) (vcons o (vcons (succ o) vnil)) (vcons o (vcons (succ o) vnil)) = er. 