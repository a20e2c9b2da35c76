nat : type. nz : nat. s : nat -> nat.
c : nat = s nz.

add : nat -> nat = [w] s (s w).
vect : nat -> type.
vn : vect nz.
vcons : {m : nat} nat -> vect m -> vect (s m).

pair : vect (add nz) = vcons _ (s c) (vcons _ (s nz) vn). v : vect (s (s nz)) = vcons _ (s (s nz)) (vcons nz nz vn).
same : vect N -> vect N -> type.   %% comment
er : same V V.
eq1 : same (vcons _ nz vn) (vcons _ nz vn) = er. push : {m : nat} vect m -> vect (s m) = [m] [w] vcons _ (s nz) w.
pushed : vect c = push nz vn.
