nat : type.
z : nat.   %% comment
s : nat -> nat.
sum : nat -> nat -> nat -> type.
sum_z : sum z N N.
ps : sum M N P -> sum (s M) N (s P).

d : sum (s (s z)) z (s (s z)) = ps (ps sum_z).
one+one : sum (s (s (s z))) z (s (s (s z))) = ps (ps (ps sum_z)).
d2 : sum (s z) z (s z) = ps sum_z.   %% comment
vec : nat -> type.
vn : vec z. vcons : nat -> vec N -> vec (s N).
xs : vec z = vn.
app : {i : nat} {j : nat} {k : nat} vec i -> vec j -> vec k -> type.
cat/n : app z N N vn V V. ac : app M N P V W U -> app (s M) N (s P) (vcons X V) W (vcons X U).
cat1 : app _ _ _ vn vn vn = cat/n.
eql : {m : nat} vec m -> vec m -> type.
eqv/r : {n : nat} {v} eql n v v.
ev : eql _ (vcons (s z) (vcons z vn)) (vcons (s z) (vcons z vn)) = eqv/r _ _.
grow : {m : nat} vec m -> vec (s m) = [m] [w] vcons (s z) w.
pushed : vec (s (s z)) = grow (s z) (vcons z vn). 