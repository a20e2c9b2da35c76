nn : type.
z : nn.
s : nn -> nn.   %% comment
two : nn = s z.
k : nn = s z.
three : nn = s (s (s z)).
pl : nn -> nn -> nn -> type.
pl/z : {y : nn} pl z y y.
ps : {m : nn} {n : nn} {p} pl m n p -> pl (s m) n (s p).
der : pl (s k) (s (s z)) (s (s (s two))) = ps _ _ _ (ps _ _ _ (pl/z _)).
e : type. ez : e.
inc : e -> e.

eval : e -> e -> type.
eval/z : eval ez ez. eval/s : eval E V -> eval (inc E) (inc V).
prog : type.
done : prog.
push : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {a : e} {v : e} eval a v -> prog -> type.
compile/z : compile _ _ eval/z (push ez done).
compile/s : cat C1 (push ez done) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1). comp_t1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (eval/t1 D1) C. op2 : e -> e -> e.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/op2 D1 D2) C.
run : eval (inc (inc ez)) (inc (inc ez)) = eval/s (eval/s eval/z). tag : nn -> type.
tagged : {n : nn} tag n.
use : {y} tag y -> type.
ok1 : use _ (tagged z).
