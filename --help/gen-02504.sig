nn : type.
zero : nn. ns : nn -> nn.
f : nn -> nn = [w] ns (ns (ns w)).
inc : nn -> nn = [a] ns (ns (ns (f a))).
e : type.
ez : e.
es : e -> e. eval : e -> e -> type.
ev_z : eval ez ez.
ev_s : eval E V -> eval (es E) (es V).
code : type.
cnil : code.
ins : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {a : e} {v : e} eval a v -> code -> type.
ccz : cc _ _ ev_z (ins ez cnil).
comp_s : cat C1 (ins ez cnil) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat C1 cnil C -> cc _ _ D1 C1 -> cc _ _ (eval/f1 D1) C.
f2 : e -> e -> e.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).   %% comment
cc/f2 : cat C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f2 D1 D2) C.
f3 : e -> e -> e -> e.
ev_f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3). cc/f3 : cat C1 C2 A2 -> cat A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_f3 D1 D2 D3) C. dv : eval ez ez = ev_z.
tm : type.
abs : (tm -> tm) -> tm.
at : tm -> tm -> tm.
size : tm -> nn -> type. sz/a : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({x : tm} size x (ns zero) -> size (F x) N) -> size (abs F) (ns N).

ex_t : tm = abs ([v] v). ex : size ex_t (ns (ns zero)) = sl ([v] [h] h).
d : size (abs ([y] abs ([w] y))) (ns (ns (ns zero))) = sl ([y] [h] sl ([w] [g] h)).
d2 : size (abs ([y] abs ([w] y))) (ns (ns (ns zero))) = sl ([y] [h] sl ([w] [g] h)).
