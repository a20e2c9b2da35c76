peano : type
o : peano. succ : peano -> peano.
k : peano = succ o.
three : peano = succ o.
k2 : peano = succ three.
inc : peano -> peano = [x] succ (succ (succ x)). f : peano -> peano = [x] succ x.
str : cotype.
sc : peano -> str -> str.
evens : str = sc (succ (succ o)) evens.   %% comment
a : str = sc o a.
a2 : str = sc (succ (succ o)) (sc o a2). tm : type.
zz : tm.
es : tm -> tm. eval : tm -> tm -> type.
ev_z : eval zz zz.
evs : eval E V -> eval (es E) (es V).
prog : type.
done : prog.
push : tm -> prog -> prog.   %% comment
cat : prog -> prog -> prog -> type.
cat/n : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
cc : eval E V -> prog -> type. cc/z : cc ev_z (push zz done).
ccs : cat C1 (push zz done) C -> cc D1 C1 -> cc (evs D1) C. t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.

ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
cc/op3 : cat C1 C2 A2 -> cat A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (ev_op3 D1 D2 D3) C.
run : eval (es zz) (es zz) = evs ev_z. 