nat : type.
nz : nat.
s : nat -> nat.
vect : nat -> type.
vnil : vect nz.   %% comment
vcons : {n : nat} nat -> vect n -> vect (s n).
w : vect (s (s (s nz))) = vcons _ (s (s nz)) (vcons _ (s (s nz)) (vcons nz nz vnil)).
ys : vect (s (s (s nz))) = vcons (s (s nz)) (s (s nz)) (vcons _ nz (vcons _ (s nz) vnil)).
grow : {m : nat} vect m -> vect (s m) = [m] [v] vcons _ (s nz) v.
gv : vect (s nz) = grow nz vnil. 