nat : type.
o : nat.
succ : nat -> nat. f : nat -> nat = [x] succ (succ x).
add : nat -> nat -> nat -> type.
add_z : add o N N.
ps : add M N P -> add (succ M) N (succ P).
d : add o o o = add_z.
d2 : add (succ (succ o)) (succ o) (f (succ o)) = ps (ps add_z). tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
depth : tm -> nat -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1).
depth/lam : ({x} depth x (succ o) -> depth (F x) N) -> depth (fn F) (succ N).
ex_t : tm = fn ([v] at v v). d3 : depth ex_t (succ (succ (succ o))) = depth/lam ([v] [k] sa k k).
d4 : depth (fn ([y] fn ([w] y))) (succ (succ (succ o))) = depth/lam ([y] [k] depth/lam ([w] [g] k)). sz1 : depth (fn ([v] at v v)) (succ (succ (succ o))) = depth/lam ([v] [k] sa k k).
