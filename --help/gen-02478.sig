%% random signature, 36 declarations
nat : type.
o : nat.
succ : nat -> nat.
exp : type.
ez : exp. ss : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval ez ez.

eval/s : eval E V -> eval (ss E) (ss V).
code : type. halt : code.
ins : exp -> code -> code.
app : code -> code -> code -> type.
app/n : app halt C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : {a : exp} {b : exp} eval a b -> code -> type.
cc/z : cc _ _ eval/z (ins ez halt).
cc/s : app C1 (ins ez halt) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
cc/f1 : app C1 halt C -> cc _ _ D1 C1 -> cc _ _ (eval/f1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
cc/f2 : app C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.
ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
cc/t3 : app C1 C2 A2 -> app A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_t3 D1 D2 D3) C.
dv : eval (ss (ss ez)) (ss (ss ez)) = eval/s (eval/s eval/z).
exp2 : type.
abs : (exp2 -> exp2) -> exp2.
at : exp2 -> exp2 -> exp2.
size : exp2 -> nat -> type.
sa : size E1 N1 -> size E2 N2 -> size (at E1 E2) (succ N1). sz/l : ({y} size y (succ o) -> size (F y) N) -> size (abs F) (succ N).
ex_t : exp2 = abs ([y] at y y). sz1 : size ex_t (succ (succ (succ o))) = sz/l ([y] [h] sa h h).
