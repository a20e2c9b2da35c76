%% random signature, 39 declarations
nn : type.
z : nn. s : nn -> nn.
sum : nn -> nn -> nn -> type.
sum_z : sum z N1 N1. ps : sum M N P -> sum (s M) N (s P).
pf : sum (s z) (s (s z)) (s (s (s z))) = ps sum_z.
pf2 : sum (s z) z (s z) = ps sum_z.
twice : nn -> nn -> type.
di : sum N N Mx -> twice N Mx.
dd : twice z z = di sum_z.
exp : type.   %% comment
zz : exp.
es : exp -> exp.   %% comment
eval : exp -> exp -> type.
eval/z : eval zz zz.

eval/s : eval E V -> eval (es E) (es V).
code : type.
done : code.
op : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : {a : exp} {b : exp} eval a b -> code -> type.
ccz : compile _ _ eval/z (op zz done).
compile/s : cat C1 (op zz done) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C. op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
dv : eval (es zz) (es zz) = eval/s eval/z.
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.   %% comment
depth : term -> nn -> type. depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1).
sl : ({x} depth x (s z) -> depth (F x) N) -> depth (fn F) (s N).
idt : term = fn ([y] y). d : depth idt (s (s z)) = sl ([y] [k] k).
ex : depth (fn ([y] y)) (s (s z)) = sl ([y] [k] k). 