nat : type.
nz : nat.
succ : nat -> nat.
m : nat = succ (succ (succ nz)).
one : nat = succ (succ nz).
c : nat = nz.

inc : nat -> nat = [b] succ b. inc2 : nat -> nat = [a] succ (succ (inc a)).
vec : nat -> type.
nil : vec nz.
cons : nat -> vec N -> vec (succ N).

v : vec (inc2 nz) = cons (succ (succ nz)) (cons c (cons (succ nz) nil)).
append : {i : nat} {n : nat} {p : nat} vec i -> vec n -> vec p -> type.
an : append nz N N nil V V.
append/cons : append M N P V W U -> append (succ M) N (succ P) (cons X V) W (cons X U).
apd : append _ _ _ nil (cons nz (cons (succ nz) nil)) (cons nz (cons (succ nz) nil)) = an.

push : {n : nat} vec n -> vec (succ n) = [n] [w] cons (succ nz) w.
gv : vec (succ nz) = push nz nil.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
size : term -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1).
sz/l : ({y : term} size y (succ nz) -> size (F y) N) -> size (abs F) (succ N). ex_t : term = abs ([y] at (abs ([q] q)) y).
sz1 : size ex_t (succ (succ one)) = sz/l ([y] [h] size/ap (sz/l ([q] [g] g)) h).
d : size (abs ([y] at y y)) (succ (succ (succ nz))) = sz/l ([y] [h] size/ap h h).

term1 : term = abs ([y] at y y).
d2 : size term1 (succ (succ (succ (succ nz)))) = sz/l ([y] [h] size/ap h h).
tag : nat -> type.
lbl : {n} tag n.
use : {y} tag y -> type.
ok1 : use _ (lbl (succ (succ nz))).
