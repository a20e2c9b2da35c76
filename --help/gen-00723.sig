num : type.
zero : num.
ns : num -> num.
c : num = ns (ns (ns zero)). m : num = ns (ns zero).
one : num = ns (ns zero).
vec : num -> type.
nil : vec zero.
cons : {n : num} num -> vec n -> vec (ns n).
v : vec (ns zero) = cons _ (ns (ns zero)) nil.
cat : vec M -> vec N -> vec P -> type.
an : cat nil V V.
cat/cons : cat V W U -> cat (cons _ X V) W (cons _ X U).
cat1 : cat (cons _ (ns (ns zero)) nil) nil (cons _ (ns (ns zero)) nil) = cat/cons an.
eql : {n : num} vec n -> vec n -> type.
er : eql _ V V.
e : eql _ nil nil = er. exp : type.
ez : exp.   %% comment
ss : exp -> exp.
ev : exp -> exp -> type.

ev/z : ev ez ez.
evs : ev E V -> ev (ss E) (ss V).
instr : type.
halt : instr. push : exp -> instr -> instr.

cat2 : instr -> instr -> instr -> type.
cat2/n : cat2 halt C C.
apo : cat2 C1 C2 C3 -> cat2 (push E C1) C2 (push E C3).
compile : {a : exp} {b : exp} ev a b -> instr -> type.
compile/z : compile _ _ ev/z (push ez halt).
ccs : cat2 C1 (push ez halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
t1 : exp -> exp.

ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat2 C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev/t1 D1) C.
dv : ev (ss ez) (ss ez) = evs ev/z.
eq : num -> num -> type. rf : {n : num} eq n n.
pf : eq (ns (ns (ns (ns zero)))) (ns (ns m)) = rf _.
eq1 : eq (ns (ns zero)) (ns (ns zero)) = rf _.
