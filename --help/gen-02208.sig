nat : type.
z : nat. suc : nat -> nat.
m : nat = suc (suc (suc (suc z))).
k : nat = suc (suc (suc (suc z))).
k2 : nat = z.
add : nat -> nat = [y] suc (suc (suc y)).
f : nat -> nat = [x] suc (suc x).
v : nat -> type.
vn : v z.
vcons : {n : nat} nat -> v n -> v (suc n).
xs : v (suc (suc (suc k2))) = vcons (suc (suc z)) z (vcons _ (suc (suc z)) (vcons _ k2 vn)). ys : v k2 = vn. pad : {n : nat} v n -> v (suc n) = [n] [w] vcons _ k2 w.
p1 : v (suc k2) = pad z vn.
