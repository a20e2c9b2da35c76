peano : type.
zero : peano.
succ : peano -> peano.
m : peano = zero.

one : peano = succ (succ (succ (succ m))).
plus : peano -> peano -> peano -> type.
plus/z : plus zero N N.
plus/s : plus M N P -> plus (succ M) N (succ P).
sum : plus (succ (succ zero)) (succ (succ m)) (succ (succ (succ (succ zero)))) = plus/s (plus/s plus/z).
pf : plus (succ (succ (succ m))) m (succ (succ (succ m))) = plus/s (plus/s (plus/s plus/z)).
sum2 : plus (succ zero) (succ m) (succ (succ zero)) = plus/s plus/z.

twice : peano -> peano -> type.
di : plus N N M' -> twice N M'.
d2 : twice zero m = di plus/z.
{ tm : type.
ez : tm.

es : tm -> tm.
ev : tm -> tm -> type.
ev_z : ev ez ez. ev_s : ev E V -> ev (es E) (es V).
instr : type.
halt : instr.
push : tm -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : ev E V -> instr -> type.
comp_z : comp ev_z (push ez halt).
comp_s : app C1 (push ez halt) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : tm -> tm.

ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> comp D1 C1 -> comp (ev/op1 D1) C.
dv : ev ez ez = ev_z.

