nat : type.   %% comment
nz : nat.
suc : nat -> nat.   %% comment
sum : nat -> nat -> nat -> type.
sum_z : sum nz N N.

sum/s : sum M N P -> sum (suc M) N (suc P).

pf : sum (suc nz) (suc (suc nz)) (suc (suc (suc nz))) = sum/s sum_z.
sum2 : sum (suc (suc nz)) nz (suc (suc nz)) = sum/s (sum/s sum_z).
twice : nat -> nat -> type.
twice/i : sum N N M -> twice N M.
dd : twice (suc nz) (suc (suc nz)) = twice/i (sum/s sum_z).
tm : type.
ez : tm.
inc : tm -> tm.
eval : tm -> tm -> type. eval/z : eval ez ez.
evs : eval E V -> eval (inc E) (inc V).
prog : type. halt : prog.
op : tm -> prog -> prog.
conc : prog -> prog -> prog -> type.   %% comment
conc/n : conc halt C C. conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : eval E V -> prog -> type.
ccz : compile eval/z (op ez halt).
ccs : conc C1 (op ez halt) C -> compile D1 C1 -> compile (evs D1) C.
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : conc C1 halt C -> compile D1 C1 -> compile (eval/t1 D1) C.
ev1 : eval (inc (inc ez)) (inc (inc ez)) = evs (evs eval/z).
