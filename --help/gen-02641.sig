num : type.
zero : num.
suc : num -> num.   %% comment
vect : num -> type.
vnil : vect zero.
vcons : num -> vect N -> vect (suc N).
xs : vect (suc (suc zero)) = vcons (suc (suc zero)) (vcons zero vnil).
pair : vect (suc zero) = vcons (suc zero) vnil.
cat : vect M -> vect N -> vect P -> type.
an : cat vnil V V.

ac : cat V W U -> cat (vcons X V) W (vcons X U).
ap : cat (vcons (suc zero) vnil) vnil (vcons (suc zero) vnil) = ac an.

e : type.
zz : e.
inc : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz.   %% comment
eval/s : eval E V -> eval (inc E) (inc V). prog : type.
cnil : prog.
push : e -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app cnil C C.
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : eval E V -> prog -> type.
comp_z : compile ev_z (push zz cnil).   %% comment
compile/s : app C1 (push zz cnil) C -> compile D1 C1 -> compile (eval/s D1) C.
t1 : e -> e.

ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : app C1 cnil C -> compile D1 C1 -> compile (ev_t1 D1) C.
run : eval (inc zz) (inc zz) = eval/s ev_z.
exp : type.
lam : (exp -> exp) -> exp.
ap2 : exp -> exp -> exp.
size : exp -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap2 E1 E2) (suc N1). sl : ({x} size x (suc zero) -> size (F x) N) -> size (lam F) (suc N). sz1 : size (lam ([v] lam ([w] v))) (suc (suc (suc zero))) = sl ([v] [k] sl ([w] [g] k)).
