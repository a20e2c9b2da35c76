nat : type.

nz : nat. suc : nat -> nat.
plus : nat -> nat -> nat -> type.
plus_z : {n : nat} plus nz n n.

ps : {m : nat} {n : nat} {p : nat} plus m n p -> plus (suc m) n (suc p).

pf : plus nz nz nz = plus_z _. pf2 : plus (suc (suc (suc nz))) (suc (suc (suc nz))) (suc (suc (suc (suc (suc (suc nz)))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (plus_z (suc (suc (suc nz)))))).
double : nat -> nat -> type.
double/i : plus N' N' M -> double N' M.   %% comment
d2 : double (suc (suc (suc nz))) (suc (suc (suc (suc (suc (suc nz)))))) = double/i (ps _ _ _ (ps _ _ _ (ps _ _ _ (plus_z _)))).
vect : nat -> type. vnil : vect nz.
vc : nat -> vect N -> vect (suc N).
ys : vect (suc nz) = vc (suc nz) vnil.
push : {n : nat} vect n -> vect (suc n) = [n] [w] vc (suc (suc nz)) w.
pushed : vect (suc (suc nz)) = push (suc nz) (vc nz vnil).
