nat : type.
zero : nat.
s : nat -> nat.
vec : nat -> type.
vn : vec zero.
vcons : nat -> vec N -> vec (s N).
ys : vec (s (s (s zero))) = vcons (s zero) (vcons (s zero) (vcons zero vn)).
w : vec (s (s zero)) = vcons zero (vcons (s zero) vn).
eqv : {n : nat} vec n -> vec n -> type. eqv/r : {n : nat} {v} eqv n v v.
e : eqv _ (vcons (s zero) vn) (vcons (s zero) vn) = eqv/r _ _.
push : {n : nat} vec n -> vec (s n) = [n] [v] vcons (s zero) v.
pushed : vec (s zero) = push zero vn.
unit : type.
ff : nat -> nat -> unit.
mk : unit.
red : nat -> unit -> unit.   %% comment
h : nat -> unit = [b] mk.
k : nat -> unit -> nat = [b] [y] zero. k2 : unit -> unit = [y] mk.
