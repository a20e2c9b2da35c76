nat : type. nz : nat.
ns : nat -> nat.
add : nat -> nat -> nat -> type.
add_z : {n : nat} add nz n n.
add_s : {m : nat} {n : nat} {p} add m n p -> add (ns m) n (ns p).
sum : add nz (ns (ns nz)) (ns (ns nz)) = add_z _.
twice : nat -> nat -> type. twice/i : add N N M -> twice N M.
dd : twice (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = twice/i (add_s _ _ _ (add_s _ _ _ (add_s _ _ _ (add_z _)))).
