nn : type.
o : nn.
ns : nn -> nn. exp : type.
ez : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
evz : eval ez ez.
ev_s : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr.
op : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app done C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
cc : {e : exp} {b : exp} eval e b -> instr -> type.
cc/z : cc _ _ evz (op ez done). comp_s : app C1 (op ez done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
cc/op1 : app C1 done C -> cc _ _ D1 C1 -> cc _ _ (eval/op1 D1) C. f2 : exp -> exp -> exp.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
cc/f2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.
ev1 : eval ez ez = evz.
cmp : cc _ _ evz (op ez done) = cc/z.
exp2 : type.
abs : (exp2 -> exp2) -> exp2.
at : exp2 -> exp2 -> exp2.
size : exp2 -> nn -> type. sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({y} size y (ns o) -> size (F y) N) -> size (abs F) (ns N).
ex : size (abs ([y] at y y)) (ns (ns (ns o))) = sl ([y] [h] sz/a h h).
sz1 : size (abs ([v] v)) (ns (ns o)) = sl ([v] [h] h).
