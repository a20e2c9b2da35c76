%% random signature, 44 declarations
peano : type.
zero : peano.
suc : peano -> peano.   %% comment
one : peano = suc (suc (suc (suc zero))).
one2 : peano = suc (suc (suc zero)).
add : peano -> peano = [x] suc (suc x).
dbl : peano -> peano = [w] suc w. seq : cotype.
scons : peano -> seq -> seq.

odds : seq = scons (suc (suc zero)) zeros.
zeros : seq = odds2.
odds2 : seq = scons (suc zero) odds.
evens : seq = scons zero ones.
ones : seq = scons (suc zero) evens.
count : peano -> seq = [m] scons m (count (suc m)).
from0 : seq = count one.
tl : seq -> seq = [b] scons zero b.
hh : seq = tl hh.
bad : peano = suc bad. tm : type.
zz : tm.
es : tm -> tm.
eval : tm -> tm -> type. eval/z : eval zz zz.
ev_s : eval E V -> eval (es E) (es V).   %% comment
prog : type.
halt : prog.
push : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app halt C C. app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3). compile : eval E V -> prog -> type.
comp_z : compile eval/z (push zz halt).
comp_s : app C1 (push zz halt) C -> compile D1 C1 -> compile (ev_s D1) C.
op1 : tm -> tm.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).   %% comment
comp_op1 : app C1 halt C -> compile D1 C1 -> compile (eval/op1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
run : eval (es (es zz)) (es (es zz)) = ev_s (ev_s eval/z).   %% comment
