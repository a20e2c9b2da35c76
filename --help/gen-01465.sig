%% random signature, 44 declarations
peano : type.
zero : peano. ns : peano -> peano.
str : cotype. sc : peano -> str -> str.
b : str = ones.
ones : str = sc (ns zero) b.
evens : str = st.
st : str = evens2.

evens2 : str = sc zero (sc (ns (ns zero)) odds).
odds : str = sc (ns (ns zero)) evens.
iter : peano -> str = [m] sc m (iter (ns m)).
exp : type.

ez : exp.   %% comment
inc : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval ez ez.
evs : eval E V -> eval (inc E) (inc V).
prog : type.
halt : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc halt C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {a : exp} {v : exp} eval a v -> prog -> type.
ccz : cc _ _ ev_z (push ez halt).
comp_s : conc C1 (push ez halt) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 E1).
comp_op1 : conc C1 halt C -> cc _ _ D1 C1 -> cc _ _ (eval/op1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2). comp_op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C. op3 : exp -> exp -> exp -> exp.

ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
cc/op3 : conc C1 C2 A2 -> conc A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op3 D1 D2 D3) C.

dv : eval ez ez = ev_z.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({x} depth x (ns zero) -> depth (F x) N) -> depth (fn F) (ns N).
d : depth (fn ([v] at v v)) (ns (ns (ns zero))) = sl ([v] [h] sa h h).
