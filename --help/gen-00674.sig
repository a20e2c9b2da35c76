nn : type.
zero : nn. s : nn -> nn.
exp : type. lit : exp.
es : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval lit lit.
ev_s : eval E V -> eval (es E) (es V).
prog : type.
done : prog. ins : exp -> prog -> prog.
app : prog -> prog -> prog -> type.
app/n : app done C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : eval E V -> prog -> type.
comp_z : compile ev_z (ins lit done).   %% comment
comp_s : app C1 (ins lit done) C -> compile D1 C1 -> compile (ev_s D1) C.   %% comment
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : app C1 done C -> compile D1 C1 -> compile (eval/f1 D1) C. run : eval (es (es lit)) (es (es lit)) = ev_s (ev_s ev_z).
