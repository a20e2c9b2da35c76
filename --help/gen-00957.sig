nn : type.
o : nn.
s : nn -> nn.
tm : type.
ez : tm.
inc : tm -> tm.
eval : tm -> tm -> type.   %% comment
eval/z : eval ez ez.   %% comment
eval/s : eval E V -> eval (inc E) (inc V).
code : type.
done : code.
op : tm -> code -> code.

conc : code -> code -> code -> type.

conc/n : conc done C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {a : tm} {v : tm} eval a v -> code -> type.
compile/z : compile _ _ eval/z (op ez done).   %% comment
compile/s : conc C1 (op ez done) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.
op1 : tm -> tm.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).   %% comment
compile/op1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (eval/op1 D1) C.
ev1 : eval (inc (inc ez)) (inc (inc ez)) = eval/s (eval/s eval/z).
