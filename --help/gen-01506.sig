%% random signature, 35 declarations
peano : type.   %% comment
zero : peano.
ns : peano -> peano.
two : peano = ns (ns zero).   %% comment
one : peano = ns (ns (ns (ns zero))).
f : peano -> peano = [a] ns (ns a).
f2 : peano -> peano = [a] ns (ns (f a)).
exp : type.   %% comment
ez : exp.
ss : exp -> exp. eval : exp -> exp -> type.
eval/z : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
prog : type.
done : prog.
ins : exp -> prog -> prog.
cat : prog -> prog -> prog -> type.   %% comment
cat/n : cat done C C.   %% comment
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {e : exp} {v : exp} eval e v -> prog -> type.
ccz : compile _ _ eval/z (ins ez done). comp_s : cat C1 (ins ez done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.

op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
f2'2 : exp -> exp -> exp.
ev_f2'2 : eval E1 V1 -> eval E2 V2 -> eval (f2'2 E1 E2) (f2'2 V1 V2).
compile/f2'2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f2'2 D1 D2) C.
dv : eval ez ez = eval/z.
cmp : compile _ _ eval/z (ins ez done) = ccz.
tag : peano -> type.
lbl : {x} tag x.
holds : {y} tag y -> type.
used : holds _ (lbl zero).
free : tag _.
