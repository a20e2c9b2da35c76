nn : type.
zero : nn.
succ : nn -> nn.
e : type.
lit : e.
inc : e -> e.
eval : e -> e -> type. ev_z : eval lit lit.
eval/s : eval E V -> eval (inc E) (inc V).
code : type.
halt : code.
ins : e -> code -> code.
app : code -> code -> code -> type.
apn : app halt C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). compile : eval E V -> code -> type.
compile/z : compile ev_z (ins lit halt).
compile/s : app C1 (ins lit halt) C -> compile D1 C1 -> compile (eval/s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : app C1 halt C -> compile D1 C1 -> compile (eval/f1 D1) C.
ev1 : eval (inc (inc lit)) (inc (inc lit)) = eval/s (eval/s ev_z).
eq : nn -> nn -> type.
refl : eq N N. e2 : eq (succ (succ (succ zero))) (succ (succ (succ zero))) = refl.
