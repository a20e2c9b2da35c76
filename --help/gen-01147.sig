nat : type.
nz : @nat.
ns : nat -> nat. add : nat -> nat -> nat -> type.
pz : {n : nat} add nz n n.
add_s : {m : nat} {n : nat} {p : nat} add m n p -> add (ns m) n (ns p).
one+one : add (ns (ns nz)) (ns (ns (ns nz))) (ns (ns (ns (ns (ns nz))))) = add_s (ns nz) (ns (ns (ns nz))) (ns (ns (ns (ns nz)))) (add_s _ _ _ (pz (ns (ns (ns nz))))).
d : add nz (ns (ns nz)) (ns (ns nz)) = pz _.
twice : nat -> nat -> type.
twice/i : add N N M -> twice N M.
d2 : twice nz nz = twice/i (pz _).
