%% random signature, 36 declarations
num : type.
nz : num.
ns : num -> num.
plus : num -> num -> num -> type.   %% comment
plus/z : {y : num} plus nz y y.
plus_s : {m : num} {n : num} {p : num} plus m n p -> plus (ns m) n (ns p).
one+one : plus (ns nz) (ns (ns (ns nz))) (ns (ns (ns (ns nz)))) = plus_s _ _ _ (plus/z (ns (ns (ns nz)))). tm : type.
lit : tm. inc : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval lit lit.
eval/s : eval E V -> eval (inc E) (inc V).
instr : type.
cnil : instr.
op : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
compile : {e : tm} {v : tm} eval e v -> instr -> type.
ccz : compile _ _ eval/z (op lit cnil).
ccs : conc C1 (op lit cnil) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.
op1 : tm -> tm.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (eval/op1 D1) C.
op2 : tm -> tm -> tm.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
compile/op2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/op2 D1 D2) C.
ev1 : eval (inc lit) (inc lit) = eval/s eval/z.
tm2 : type.
fn : (tm2 -> tm2) -> tm2.
ap : tm2 -> tm2 -> tm2.
depth : tm2 -> num -> type.

sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
sl : ({x : tm2} depth x (ns nz) -> depth (F x) N) -> depth (fn F) (ns N). sz1 : depth (fn ([v] ap (fn ([q] q)) v)) (ns (ns (ns (ns nz)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).

