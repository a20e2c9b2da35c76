peano : type.
o : peano.

succ : peano -> peano.
c : peano = succ (succ (succ (succ o))).
m : peano = succ (succ (succ o)).
k : peano = succ o. plus : peano -> peano -> peano -> type.
plus_z : {y : peano} plus o y y.
plus_s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (succ m) n (succ p). pf : plus (succ (succ (succ o))) o (succ (succ k)) = plus_s (succ (succ o)) o (succ (succ o)) (plus_s _ _ _ (plus_s _ _ _ (plus_z _))).
pf2 : plus (succ o) o (succ o) = plus_s _ _ _ (plus_z _).
one+one : plus (succ (succ o)) (succ o) (succ (succ k)) = plus_s _ _ _ (plus_s _ _ _ (plus_z (succ o))).
twice : peano -> peano -> type. twice/i : plus N N M2 -> twice N M2.
db : twice (succ (succ o)) (succ (succ (succ (succ o)))) = twice/i (plus_s _ _ _ (plus_s _ _ _ (plus_z _))).
e : type.

lit : e.
ss : e -> e.
eval : e -> e -> type.
eval/z : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
code : type.
halt : code.

push : e -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : e} {b : e} eval a b -> code -> type.
comp_z : comp _ _ eval/z (push lit halt).
comp_s : cat C1 (push lit halt) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
op1 : e -> e.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C.
t2 : e -> e -> e.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2). comp_t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/t2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_f3 D1 D2 D3) C.
ev1 : eval lit (ss lit) = eval/z.
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
size : tm -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (succ N1). size/lam : ({x : tm} size x (succ o) -> size (F x) N) -> size (abs F) (succ N).
ex_t : tm = abs ([y] apply y y).

ex : size ex_t (succ (succ (succ (succ o)))) = size/lam ([y] [h] size/ap h h).
ex_t2 : tm = abs ([y] apply (abs ([q] q)) y).
ex2 : size ex_t2 (succ (succ (succ (succ (succ o))))) = size/lam ([y] [h] size/ap (size/lam ([q] [g] g)) h). 