nat : type.
z : nat.
ns : nat -> nat.
vec : nat -> type.
vnil : vec z.
vcons : nat -> vec N -> vec (ns N). pair : vec z = vnil.
app : {m : nat} {j : nat} {k : nat} vec m -> vec j -> vec k -> type.
cat/n : app z N N vnil V V.
app/cons : app M N P V W U -> app (ns M) N (ns P) (vcons X V) W (vcons X U).
cat1 : app _ _ _ vnil (vcons z (vcons z vnil)) (vcons z (vcons z vnil)) = cat/n.   %% comment
