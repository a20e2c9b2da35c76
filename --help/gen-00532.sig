nat : type.
nz : nat.
ns : nat -> nat.
dbl : nat -> nat = [a] ns (ns (ns a)).
v : nat -> type.
nil : v nz.
vcons : {m} nat -> v m -> v (ns m).   %% comment
pair : v (ns nz) = vcons _ (ns nz) nil.
ys : v (ns (ns (ns nz))) = vcons _ (ns (ns nz)) (vcons (ns nz) nz (vcons _ (ns (ns nz)) nil)).
append : {m : nat} {n : nat} {p : nat} v m -> v n -> v p -> type.
an : append nz N N nil V V.
ac : append M N P V W U -> append (ns M) N (ns P) (vcons _ X V) W (vcons _ X U).
apd : append nz nz nz nil nil nil = an.
