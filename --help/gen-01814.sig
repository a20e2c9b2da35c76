peano : type.
nz : peano.   %% comment
suc : peano -> peano.

one : peano = suc (suc (suc nz)).
plus : peano -> peano -> peano -> type. plus/z : plus nz N N.
ps : plus M N P -> plus (suc M) N (suc P).
d : plus nz (suc (suc (suc nz))) (suc (suc (suc nz))) = plus/z.
d2 : plus (suc (suc nz)) nz (suc (suc nz)) = ps (ps plus/z).
der : plus nz (suc nz) (suc nz) = plus/z. e : type.
zz : e.
inc : e -> e.
eval : e -> e -> type.
evz : eval zz zz.
evs : eval E V -> eval (inc E) (inc V).
instr : type.
done : instr. push : e -> instr -> instr. cat : instr -> instr -> instr -> type.
apn : cat done C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : {a : e} {b : e} eval a b -> instr -> type.
comp_z : comp _ _ evz (push zz done).
comp/s : cat C1 (push zz done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
op2 : e -> e -> e.

ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
ev1 : eval zz zz = evz.
term : type. fn : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({y : term} sz y (suc nz) -> sz (F y) N) -> sz (fn F) (suc N).
ex_t : term = fn ([y] ap y y).
d3 : sz ex_t one = sl ([y] [h] sz/ap h h).
idt : term = fn ([y] ap y y).
ex : sz idt (suc (suc (suc nz))) = sl ([y] [h] sz/ap h h).
