peano : type.
zero : peano.
ns : peano -> peano.
list : peano -> type.
nil : list zero.
vc : {m : peano} peano -> list m -> list (ns m).
ys : list zero = nil.
append : {i : peano} {j : peano} {k : peano} list i -> list j -> list k -> type.
append/nil : append zero N N nil V V.
ac : append M N P V W U -> append (ns M) N (ns P) (vc _ X V) W (vc _ X U).
ap : append (ns zero) zero (ns zero) (vc _ zero nil) nil (vc _ zero nil) = ac append/nil.
push : {m : peano} list m -> list (ns m) = [m] [v] vc _ zero v.

gv : list (ns zero) = push zero nil.
tm : type.
ez : tm.
inc : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval ez ez.
eval/s : eval E V -> eval (inc E) (inc V).
instr : type.
cnil : instr.
ins : tm -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app cnil C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : eval E V -> instr -> type.
comp_z : comp ev_z (ins ez cnil).
comp_s : app C1 (ins ez cnil) C -> comp D1 C1 -> comp (eval/s D1) C.
f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp D1 C1 -> comp (ev_f1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : app C1 C2 A2 -> app A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_op3 D1 D2 D3) C.
dv : eval ez (inc ez) = ev_z.
term : type.
lam : (term -> term) -> term. at : term -> term -> term. sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).   %% comment
sl : ({x : term} sz x (ns zero) -> sz (F x) N) -> sz (lam F) (ns N).
d : sz (lam ([y] lam ([w] y))) (ns (ns zero)) = sl ([y] [k] sl ([w] [g] k)).
