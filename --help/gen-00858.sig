%% random signature, 15 declarations
nat : type.
zero : nat.
succ : nat -> nat.
one : nat = succ zero. plus2 : nat -> nat = [x] succ (succ (succ x)).
f : nat -> nat = [b] succ b.
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (succ N1).
sz/lam : ({y} sz y (succ zero) -> sz (F y) N) -> sz (abs F) (succ N).
idt : tm = abs ([v] at (abs ([q] q)) v).
d : sz idt (succ (succ (succ one))) = sz/lam ([v] [h] sz/ap (sz/lam ([q] [g] g)) h).
sz1 : sz (abs ([v] abs ([w] v))) (succ (succ one)) = sz/lam ([v] [h] sz/lam ([w] [g] h)).
