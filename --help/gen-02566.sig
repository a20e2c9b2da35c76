nn : type.
nz : nn.
s : nn -> nn.
sum : nn -> nn -> nn -> type.
sum_z : sum nz N N.
ps : sum M N P -> sum (s M) N (s P). pf : sum (s (s nz)) (s (s (s nz))) (s (s (s (s (s nz))))) = ps (ps sum_z).
exp : type.
ez : exp. es : exp -> exp. eval : exp -> exp -> type.
ev_z : eval ez ez.
eval/s : eval E V -> eval (es E) (es V).
prog : type.
cnil : prog.
ins : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app cnil C C. apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : {a : exp} {v : exp} eval a v -> prog -> type.
comp_z : cc _ _ ev_z (ins ez cnil).
cc/s : app C1 (ins ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : app C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (eval/t1 D1) C.   %% comment
t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C. run : eval (es (es ez)) (es (es ez)) = eval/s (eval/s ev_z).
tag : nn -> type.
lbl : {x : nn} tag x. chk : {m} tag m -> type. used : chk _ (lbl (s nz)).
unsolved : tag _.
