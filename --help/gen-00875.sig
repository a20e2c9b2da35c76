%% random signature, 21 declarations
nat : type. zero : nat.
s : nat -> nat.
three : nat = s (s (s zero)).
c : nat = zero.
one : nat = s zero.
plus2 : nat -> nat = [x] s (s x).
inc : nat -> nat = [x] s (s (s (plus2 x))).
vect : nat -> type.
vn : vect zero.
vc : nat -> vect N -> vect (s N).
w : vect zero = vn.
eql : {m : nat} vect m -> vect m -> type.
eql/refl : eql _ V V.
ev : eql _ (vc (s zero) vn) (vc (s zero) vn) = eql/refl.
push : {m : nat} vect m -> vect (s m) = [m] [v] vc (s (s c)) v. p1 : vect (s zero) = push zero vn.

id : nat -> nat -> type.
refl : id N N.
pf : id (s (s (s zero))) (s (s (s zero))) = refl. pf2 : id (s (s (s zero))) (s (s (s c))) = refl.   %% comment
