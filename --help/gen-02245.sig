peano : type.
zero : peano.
succ : peano -> peano.   %% comment
one : peano = zero.
one2 : peano = succ zero.
dbl : peano -> peano = [y] succ y.
exp : type.
zz : exp. inc : exp -> exp.
eval : exp -> exp -> type. eval/z : eval zz zz.
eval/s : eval E V -> eval (inc E) (inc V).
prog : type.
halt : prog. op : exp -> prog -> prog.
conc : prog -> prog -> prog -> type. apn : conc halt C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).

comp : {e : exp} {v : exp} eval e v -> prog -> type.
comp_z : comp _ _ eval/z (op zz halt).
comp_s : conc C1 (op zz halt) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
eval/f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).   %% comment
comp/f3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/f3 D1 D2 D3) C.
dv : eval (inc (inc zz)) (inc (inc zz)) = eval/s (eval/s eval/z).
