nat : type.
o : nat.
s : nat -> nat.
exp : type.
lit : exp.
ss : exp -> exp. eval : exp -> exp -> type. eval/z : eval lit lit.
evs : eval E V -> eval (ss E) (ss V).
code : type.
done : code.
push : exp -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc done C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). compile : eval E V -> code -> type. compile/z : compile eval/z (push lit done).
comp_s : conc C1 (push lit done) C -> compile D1 C1 -> compile (evs D1) C.
f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 done C -> compile D1 C1 -> compile (ev_f1 D1) C.
ev1 : eval (ss (ss lit)) (ss (ss lit)) = evs (evs eval/z).
tm : type.
fn : (tm -> tm) -> tm.   %% comment
apply : tm -> tm -> tm.
sz : tm -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sz/l : ({x} sz x (s o) -> sz (F x) N) -> sz (fn F) (s N).   %% comment
sz1 : sz (fn ([y] y)) (s (s o)) = sz/l ([y] [k] k).
id : nat -> nat -> type.
id/refl : id N N.
e : id (s (s (s (s o)))) (s (s (s (s o)))) = id/refl.
