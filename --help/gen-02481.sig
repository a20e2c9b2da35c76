nn : type.
zero : nn.
suc : nn -> nn. exp : type.
zz : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval zz zz.
evs : eval E V -> eval (inc E) (inc V).
code : type.

cnil : code. ins : exp -> code -> code.
app : code -> code -> code -> type. app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {e : exp} {v : exp} eval e v -> code -> type.   %% comment
comp/z : comp _ _ eval/z (ins zz cnil).
comp_s : app C1 (ins zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp/op1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : app C1 C2 A2 -> app A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f3 D1 D2 D3) C.
ev1 : eval (inc (inc zz)) (inc (inc zz)) = evs (evs eval/z). 