%% random signature, 37 declarations
peano : type.
z : peano. ns : peano -> peano.

tm : type. lit : tm. inc : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval lit lit.
evs : eval E V -> eval (inc E) (inc V).
code : type.

cnil : code. ins : tm -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C. cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {a : tm} {v : tm} eval a v -> code -> type.
comp_z : cc _ _ eval/z (ins lit cnil).
comp_s : cat C1 (ins lit cnil) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
op1 : tm -> tm. ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).

cc/op1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C. op2 : tm -> tm -> tm.

ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
cc/op2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
ev1 : eval lit lit = eval/z.
exp : type. fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp. size : exp -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
size/lam : ({x : exp} size x (ns z) -> size (F x) N) -> size (fn F) (ns N).
sz1 : size (fn ([v] ap v v)) (ns (ns (ns z))) = size/lam ([v] [h] sz/a h h).
d : size (fn ([v] v)) (ns (ns z)) = size/lam ([v] [h] h).
ex : size (fn ([y] ap (fn ([q] q)) y)) (ns (ns (ns (ns z)))) = size/lam ([y] [h] sz/a (size/lam ([q] [g] g)) h).
id : peano -> peano -> type.   %% comment
id/refl : id N N.
e : id (ns z) (ns z) = id/refl.
