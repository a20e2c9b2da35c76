nat : type.
nz : nat. suc : nat -> nat.
two : nat = suc (suc nz).
add : nat -> nat = [w] suc (suc (suc w)).
f : nat -> nat = [y] suc (suc (suc y)).
add2 : nat -> nat -> nat -> type.
add2_z : add2 nz N N.
add2_s : add2 M N P -> add2 (suc M) N (suc P).
der : add2 (suc two) nz (suc two) = add2_s (add2_s (add2_s add2_z)).
twice : nat -> nat -> type.
twice/i : add2 N1 N1 M1 -> twice N1 M1.
db : twice nz (suc nz) = twice/i add2_z.
v : nat -> type.
vnil : v nz.
vcons : nat -> v N -> v (suc N). v2 : v (suc nz) = vcons (suc (suc nz)) vnil.
append : {i : nat} {j : nat} {p : nat} v i -> v j -> v p -> type.
an : append nz N N vnil V V.
append/cons : append M N P V W U -> append (suc M) N (suc P) (vcons X V) W (vcons X U).
apd : append _ _ _ (vcons nz vnil) vnil (vcons nz vnil) = append/cons an.
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
sz : term -> nat -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sl : ({x} sz x (suc nz) -> sz (F x) N) -> sz (abs F) (suc N).
ex : sz (abs ([y] at (abs ([q] q)) y)) (suc (suc two)) = sl ([y] [h] sz/ap (sl ([q] [g] g)) h). sz1 : sz (abs ([y] at y y)) (suc (suc (suc nz))) = sl ([y] [h] sz/ap h h).
