nat : type.

z : nat.
ns : nat -> nat.
exp : type.
ez : exp.
es : exp -> exp. eval : exp -> exp -> type.
eval/z : eval ez ez.
ev_s : eval E V -> eval (es E) (es V).
prog : type. cnil : prog.
op : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.   %% comment
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : eval E V -> prog -> type.
comp_z : compile eval/z (op ez cnil).
compile/s : cat C1 (op ez cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : exp -> exp. ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).   %% comment
compile/t1 : cat C1 cnil C -> compile D1 C1 -> compile (ev_t1 D1) C.   %% comment
run : eval ez ez = eval/z.
id : nat -> nat -> type.
refl : {n : nat} id n n.   %% comment
pf : id z z = refl _.
pf2 : id (ns (ns (ns z))) (ns (ns (ns z))) = refl _.
