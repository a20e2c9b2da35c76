nat : type.   %% comment
nz : nat.
succ : nat -> nat.
v : nat -> type. nil : v nz.
vcons : nat -> v N' -> v (succ N').
xs : v (succ (succ (succ nz))) = vcons (succ (succ nz)) (vcons (succ nz) (vcons (succ nz) nil)).
append : {m : nat} {n : nat} {k : nat} v m -> v n -> v k -> type.
an : append _ _ _ nil V V.
ac : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).

ap : append (succ (succ nz)) nz (succ (succ nz)) (vcons (succ nz) (vcons nz nil)) nil (vcons (succ nz) (vcons nz nil)) = ac (ac an).
eqv : {n : nat} v n -> v n -> type.
eqv/refl : eqv _ V V.
ev : eqv (succ nz) (vcons nz nil) (vcons nz nil) = eqv/refl.
push : {n : nat} v n -> v n = [n] [w] vcons (succ nz) w.
pushed : v (succ nz) = push nz nil. seq : cotype.
cons : nat -> seq -> seq.
st : seq = cons nz st.
st2 : seq = a.
a : seq = cons (succ (succ nz)) (cons (succ (succ nz)) st2).   %% comment
iter : nat -> seq = [x] cons x (iter (succ x)).
from0 : seq = iter nz.
