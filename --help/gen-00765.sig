nn : type.
zero : nn.
succ : nn -> nn.
one : nn = succ (succ (succ (succ zero))).
three : nn = succ (succ (succ zero)).
m : nn = succ zero.
f : nn -> nn = [b] succ (succ (succ b)).
inc : nn -> nn = [v] succ (succ v).   %% comment
tm : type. ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval ez ez.
eval/s : eval E V -> eval (es E) (es V).
code : type.
done : code.
push : tm -> code -> code.

cat : code -> code -> code -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : tm} {b : tm} eval a b -> code -> type.
comp/z : comp _ _ ev_z (push ez done). ccs : cat C1 (push ez done) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
t1 : tm -> tm. eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C.
op2 : tm -> tm -> tm. ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2). comp/op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/op3 D1 D2 D3) C.
dv : eval (es (es ez)) (es (es ez)) = eval/s (eval/s ev_z).
g : nn -> nn = [y] zero.
h : nn -> nn -> nn = [w] [y] zero.
