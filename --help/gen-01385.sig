peano : type.
z : peano.
succ : peano -> peano.
k : peano = succ (succ (succ (succ z))).
k2 : peano = succ (succ z).
m : peano = succ (succ k2).
inc : peano -> peano = [a] succ (succ a).
f : peano -> peano = [a] succ (succ (succ a)).
list : peano -> type.

vnil : list z.
cons : peano -> list N -> list (succ N).
pair : list z = vnil.
same : {n : peano} list n -> list n -> type.
eqv/r : {n : peano} {w} same n w w.
e : same _ (cons (succ z) vnil) (cons (succ z) vnil) = eqv/r _ _.
tm : type.
ez : tm.
inc2 : tm -> tm. eval : tm -> tm -> type.   %% comment
ev_z : eval ez ez.
eval/s : eval E V -> eval (inc2 E) (inc2 V).
instr : type.
halt : instr.
push : tm -> instr -> instr.
conc : instr -> instr -> instr -> type. conc_nil : conc halt C C.
conc_op : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : eval E V -> instr -> type.
comp_z : comp ev_z (push ez halt).
ccs : conc C1 (push ez halt) C -> comp D1 C1 -> comp (eval/s D1) C.

op1 : tm -> tm.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> comp D1 C1 -> comp (ev_op1 D1) C.
ev1 : eval ez ez = ev_z.
many : peano z.
