nn : type.
o : nn.
succ : nn -> nn.
v : nn -> type. nil : v o.
cons : nn -> v N -> v (succ N).
pair : v (succ (succ o)) = cons (succ (succ o)) (cons (succ (succ o)) nil).
cat : {i : nn} {j : nn} {p : nn} v i -> v j -> v p -> type.
an : cat o N N nil V V.

ac : cat M N P V W U -> cat (succ M) N (succ P) (cons X V) W (cons X U).
ap : cat _ _ _ (cons (succ (succ o)) nil) nil (cons (succ (succ o)) nil) = ac an.
e : type.   %% comment
lit : e.
inc : e -> e. eval : e -> e -> type.
ev_z : eval lit lit.
eval/s : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr.
push : e -> instr -> instr.
cat2 : instr -> instr -> instr -> type.
cat2/n : cat2 done C C.
cat2/o : cat2 C1 C2 C3 -> cat2 (push E C1) C2 (push E C3).
compile : {a : e} {b : e} eval a b -> instr -> type.
comp_z : compile _ _ ev_z (push lit done).
ccs : cat2 C1 (push lit done) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.
op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : cat2 C1 done C -> compile _ _ D1 C1 -> compile _ _ (eval/op1 D1) C.
f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2). comp_f2 : cat2 C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/f2 D1 D2) C. dv : eval (inc (inc lit)) (inc (inc lit)) = eval/s (eval/s ev_z).
k : nn -> nn = [w] o.
g : nn -> nn -> nn = [y] [a] o.
