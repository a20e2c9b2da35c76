%% random signature, 25 declarations
nn : type.
o : nn.
s : nn -> nn.
e : type.   %% comment
zz : e.
inc : e -> e.

eval : e -> e -> type.
evz : eval zz zz.
ev_s : eval E V -> eval (inc E) (inc V). prog : type.
done : prog.
push : e -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : {a : e} {v : e} eval a v -> prog -> type.

cc/z : cc _ _ evz (push zz done).

cc/s : app C1 (push zz done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.   %% comment
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 E1).
comp_f1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C. t2 : e -> e -> e.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t2 D1 D2) C.
dv : eval (inc zz) (inc zz) = ev_s evz.
