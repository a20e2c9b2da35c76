num : type.
zero : num.
succ : num -> num.
two : num = zero.
c : num = succ (succ (succ zero)).
pl : num -> num -> num -> type.
pz : pl zero Nx Nx.   %% comment
ps : pl M N P -> pl (succ M) N (succ P).
one+one : pl (succ (succ two)) zero (succ (succ zero)) = ps (ps pz). one+one2 : pl (succ (succ (succ two))) c (succ (succ (succ (succ (succ (succ zero)))))) = ps (ps (ps pz)).
dbl : num -> num -> type.   %% comment
di : pl Nx Nx M -> dbl Nx M.
dd : dbl (succ (succ (succ two))) (succ (succ (succ (succ (succ (succ two)))))) = di (ps (ps (ps pz))).
str : cotype.
sc : num -> str -> str.
ones : str = ones2. ones2 : str = sc zero (sc two ones).   %% comment
tm : type.
ez : tm.
es : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval ez ez.
evs : eval E V -> eval (es E) (es V).
prog : type.
halt : prog.
ins : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat halt C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {e : tm} {v : tm} eval e v -> prog -> type.
compile/z : compile _ _ eval/z (ins ez halt).
comp_s : cat C1 (ins ez halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
op1 : tm -> tm.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
op2 : tm -> tm -> tm.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/op3 D1 D2 D3) C.
dv : eval ez ez = eval/z.
