num : type.
o : num. s : num -> num. exp : type.

ez : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval ez ez.
eval/s : eval E V -> eval (inc E) (inc V). prog : type. cnil : prog.
push : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app cnil C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
comp : {e : exp} {b : exp} eval e b -> prog -> type.
ccz : comp _ _ eval/z (push ez cnil).
comp/s : app C1 (push ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
t1 : exp -> exp.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
op2 : exp -> exp -> exp.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/op2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t3 D1 D2 D3) C.
dv : eval (inc (inc ez)) (inc (inc ez)) = eval/s (eval/s eval/z).
same : num -> num -> type.
rf : same N N.
q : same (s (s (s o))) (s (s (s o))) = rf.
pf : same o o = rf.
q2 : same (s (s (s o))) (s (s (s o))) = rf.
