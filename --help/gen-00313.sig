num : type.
z : num.   %% comment
succ : num -> num.
pl : num -> num -> num -> type.
pz : pl z N2 N2.
pl/s : pl M N P -> pl (succ M) N (succ P).

pf : pl (succ (succ (succ z))) (succ z) (succ (succ (succ (succ z)))) = pl/s (pl/s (pl/s pz)).
dbl : num -> num -> type.
di : pl N1 N1 M2 -> dbl N1 M2.
dd : dbl (succ z) (succ (succ z)) = di (pl/s pz).
e : type.
ez : e.
es : e -> e.
eval : e -> e -> type.
evz : eval ez ez.

eval/s : eval E V -> eval (es E) (es V).
prog : type.
cnil : prog.
op : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat cnil C C.

apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {a : e} {b : e} eval a b -> prog -> type. ccz : comp _ _ evz (op ez cnil).   %% comment
ccs : cat C1 (op ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
op1 : e -> e.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp/op1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_op1 D1) C. dv : eval ez ez = evz.
cd : comp _ _ evz (op ez cnil) = ccz.
