nat : type.
nz : nat.
ns : nat -> nat.
c : nat = ns nz.
add : nat -> nat -> nat -> type.
add/z : {y} add nz y y.
ps : {m : nat} {n : nat} {p : nat} add m n p -> add (ns m) n (ns p).
der : add nz (ns (ns c)) (ns (ns c)) = add/z _.
d : add nz nz nz = add/z nz.
