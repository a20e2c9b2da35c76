peano : type.
zero : peano.
suc : peano -> peano. seq : cotype.   %% comment
sc : peano -> seq -> seq.
a : seq = sc (suc zero) odds.
odds : seq = sc (suc (suc zero)) (sc (suc zero) a). ones : seq = sc (suc zero) (sc (suc zero) ones2).
ones2 : seq = sc (suc (suc zero)) ones.
from : peano -> seq = [x] sc x (from (suc x)).
from0 : seq = from zero.
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).
code : type. cnil : code.
op : exp -> code -> code.
cat : code -> code -> code -> type. cat/n : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {e : exp} {b : exp} ev e b -> code -> type.
comp_z : comp _ _ ev/z (op ez cnil).
comp/s : cat C1 (op ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : exp -> exp.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp/op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.

ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op3 D1 D2 D3) C.   %% comment
run : ev ez ez = ev/z.

