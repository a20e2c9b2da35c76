nat : type.   %% comment
nz : nat.
ns : nat -> nat.
c : nat = ns (ns (ns (ns nz))).
c2 : nat = ns (ns nz).
exp : type.
zz : exp. es : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval zz zz.
eval/s : eval E V -> eval (es E) (es V).
prog : type.
done : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc/n : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : {a : exp} {b : exp} eval a b -> prog -> type.
compile/z : compile _ _ eval/z (push zz done).
ccs : conc C1 (push zz done) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (eval/f1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_op2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
compile/f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f3 D1 D2 D3) C.
ev1 : eval (es zz) (es (es zz)) = eval/s eval/z.
tm : type.   %% comment
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm. depth : tm -> nat -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({y : tm} depth y (ns nz) -> depth (F y) N) -> depth (fn F) (ns N).
ex_t : tm = fn ([v] fn ([w] v)).
sz1 : depth ex_t (ns c2) = sl ([v] [h] sl ([w] [g] h)).
sz1'2 : depth (fn ([v] at v v)) c = sl ([v] [h] sz/a h h).
sz1'3 : depth (fn ([y] y)) c2 = sl ([y] [h] h).   %% comment
