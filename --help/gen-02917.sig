%% random signature, 34 declarations
num : type.
z : num.
ns : num -> num.
exp : type.
ez : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
ev/s : ev E V -> ev (inc E) (inc V). prog : type.
done : prog.
push : exp -> prog -> prog. app : prog -> prog -> prog -> type.
app_nil : app done C C.   %% comment
app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).   %% comment
comp : {e : exp} {b : exp} ev e b -> prog -> type.
comp_z : comp _ _ evz (push ez done).
ccs : app C1 (push ez done) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
t1 : exp -> exp.   %% comment
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/op2 D1 D2) C.
ev1 : ev ez ez = evz.
cmp : comp _ _ evz (push ez done) = comp_z.
term : type. abs : (term -> term) -> term. at : term -> term -> term.
size : term -> num -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({x} size x (ns z) -> size (F x) N) -> size (abs F) (ns N).
sz1 : size (abs ([v] at (abs ([q] q)) v)) (ns (ns (ns (ns z)))) = sl ([v] [k] sz/a (sl ([q] [g] g)) k).
ex : size (abs ([v] v)) (ns (ns z)) = sl ([v] [k] k).
