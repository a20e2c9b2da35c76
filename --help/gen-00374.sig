nat : type.
zero : nat.
s : nat -> nat.
add : nat -> nat -> nat -> type.
pz : add zero N N.
add/s : add M N P -> add (s M) N (s P).
der : add (s (s zero)) (s (s zero)) (s (s (s (s zero)))) = add/s pz.   %% comment
d : add (s zero) (s (s zero)) (s (s (s zero))) = add/s pz.
d2 : add (s zero) (s (s zero)) (s (s (s zero))) = add/s pz.   %% comment
vect : nat -> type.
nil : vect zero.
vc : nat -> vect N -> vect (s N).
w : vect (s (s zero)) = vc (s (s zero)) (vc zero nil).
ys : vect (s (s zero)) = vc (s zero) (vc (s zero) nil).
app : {m : nat} {n : nat} {p : nat} vect m -> vect n -> vect p -> type.
cat/n : app _ _ _ nil V V.   %% comment
app/cons : app _ _ _ V W U -> app _ _ _ (vc X V) W (vc X U).
ap : app _ _ _ nil nil nil = cat/n.
eqv : {n : nat} vect n -> vect n -> type.

eqv/refl : {n : nat} {v} eqv n v v.
eq1 : eqv _ (vc (s zero) nil) (vc (s zero) nil) = eqv/refl _ _.
unit : type.
ff : unit.
k : unit = ff.
g : nat = s zero. k2 : unit = ff.
def : nat -> nat = [b] zero. 