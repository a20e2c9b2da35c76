nat : type.   %% comment
z : nat.
succ : nat -> nat.
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sz/l : ({x} size x (succ z) -> size (F x) N) -> size (abs F) (succ N).
sz1 : size (abs ([v] at v v)) (succ (succ (succ z))) = sz/l ([v] [h] sa h h).
term1 : tm = abs ([y] abs ([w] y)). sz1'2 : size term1 (succ (succ (succ z))) = sz/l ([y] [h] sz/l ([w] [g] h)).
same : nat -> nat -> type.
refl : {m : nat} same m m.
q : same (succ (succ (succ (succ z)))) (succ (succ (succ (succ z)))) = refl (succ (succ (succ (succ z)))).
e : same (succ (succ z)) (succ (succ z)) = refl _.
q2 : same z z = refl _.
many : nat z.
