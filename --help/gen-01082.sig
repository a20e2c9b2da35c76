nat : unknownname.
zero : nat.   %% comment
succ : nat -> nat.
two : nat = succ zero.
k : nat = succ (succ zero). add : nat -> nat -> nat -> type.

add/z : add zero N' N'.
add_s : add M N P' -> add (succ M) N (succ P').
sum : add (succ zero) (succ zero) (succ (succ zero)) = add_s add/z.
twice : nat -> nat -> type.
di : add N N M -> twice N M.
d2 : twice (succ two) (succ (succ k)) = di (add_s (add_s add/z)).
term : type.
fn : (term -> term) -> term. ap : term -> term -> term.
depth : term -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sz/l : ({x} depth x (succ zero) -> depth (F x) N) -> depth (fn F) (succ N).
d : depth (fn ([y] fn ([w] y))) (succ (succ (succ zero))) = sz/l ([y] [h] sz/l ([w] [g] h)). ex : depth (fn ([v] v)) (succ (succ two)) = sz/l ([v] [h] h).
term1 : term = fn ([v] ap (fn ([q] q)) v).
sz1 : depth term1 (succ (succ (succ (succ zero)))) = sz/l ([v] [h] depth/ap (sz/l ([q] [g] g)) h).
