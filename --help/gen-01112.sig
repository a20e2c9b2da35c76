%% random signature, 27 declarations
peano : type.
z : peano.
s : peano -> peano.
one : peano = s (s (s z)).
one2 : peano = z.
f : peano -> peano = [x] s (s (s x)).
dbl : peano -> peano = [b] s (s (s b)).
e : type. ez : e.
es : e -> e.
eval : e -> e -> type.
ev_z : eval ez ez. eval/s : eval E V -> eval (es E) (es V).
code : type.

cnil : code.
op : e -> code -> code.

app : code -> code -> code -> type.
apn : app cnil C C.
apo : app C1 C2 C3 -> app (op E C1) C2 (op E C3).
compile : {a : e} {v : e} eval a v -> code -> type.
comp_z : compile _ _ ev_z (op ez cnil).

comp_s : app C1 (op ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C. t1 : e -> e.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : app C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
ev1 : eval ez ez = ev_z.
compiled : compile _ _ ev_z (op ez cnil) = comp_z.
