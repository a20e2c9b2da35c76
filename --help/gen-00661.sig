nat : type.
zero : nat.
ns : nat -> nat. exp : type. lam : (exp -> exp) -> exp.
at : exp -> exp -> exp.
depth : exp -> nat -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({x} depth x (ns zero) -> depth (F x) N) -> depth (lam F) (ns N).
ex : depth (lam ([v] at v v)) (ns (ns (ns zero))) = sl ([v] [k] depth/ap k k). impl : nat -> type.
impl2 : impl N = impl2.
