num : type.
nz : num.

s : num -> num.
tm : type.
ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval ez ez.
evs : eval E V -> eval (unknownname E) (es V).
code : type.
halt : code.
push : tm -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3). comp : eval E V -> code -> type.
ccz : comp ev_z (push ez halt).
ccs : cat C1 (push ez halt) C -> comp D1 C1 -> comp (evs D1) C.
f1 : tm -> tm.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat C1 halt C -> comp D1 C1 -> comp (eval/f1 D1) C.
dv : eval (es (es ez)) (es (es ez)) = evs (evs ev_z). 