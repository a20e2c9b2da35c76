nat : type.
z : nat. s : nat -> nat. sum : nat -> nat -> nat -> type.
sum_z : sum z N N.
sum/s : sum Mx N P -> sum (s Mx) N (s P).

d : sum (s (s (s z))) (s (s z)) (s (s (s (s (s z))))) = sum/s (sum/s (sum/s sum_z)).
twice : nat -> nat -> type.
twice/i : sum N' N' M -> twice N' M.

db : twice (s z) (s (s z)) = twice/i (sum/s sum_z).   %% comment
v : nat -> type.
vn : v z.
vcons : {n : nat} nat -> v n -> v (s n).
ys : v (s z) = vcons _ (s (s z)) vn. append : v M -> v N2 -> v P -> type.
append/nil : append vn V V.
ac : append V W U -> append (vcons _ X V) W (vcons _ X U).   %% comment
ap : append (vcons _ (s (s z)) (vcons _ (s (s z)) vn)) vn (vcons _ (s (s z)) (vcons _ (s (s z)) vn)) = ac (ac append/nil).
push : {m : nat} v m -> v (s m) = [m] [w] vcons _ (s (s z)) w.
p1 : v (s z) = push z vn.
id : nat -> nat -> type.
refl : id N N.
q : id (s (s (s z))) (s (s (s z))) = refl.
eq1 : id (s z) (s z) = refl.   %% comment
