nat : type.

nz : nat.
succ : nat -> nat.
add : nat -> nat -> nat -> type.
add_z : add nz N N.

ps : add M N P -> add (succ M) N (succ P).
one+one : add (succ (succ (succ nz))) nz (succ (succ (succ nz))) = ps (ps (ps add_z)).
d : add (succ (succ (succ nz))) (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = ps (ps (ps add_z)).
double : nat -> nat -> type. double/i : add N N M -> double N M.
db : double (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = double/i (ps (ps (ps add_z))).
eq : nat -> nat -> type.
refl : {n : nat} eq n n.
pf : eq (succ (succ nz)) (succ (succ nz)) = refl (succ (succ nz)).
eq1 : eq (succ (succ (succ (succ nz)))) (succ (succ (succ (succ nz)))) = refl _.
pf2 : eq nz nz = refl _.
