num : type. o : num.
ns : num -> num.
c : num = o.
add : num -> num = [y] ns (ns (ns y)).
vec : num -> type.
vn : vec o.
vcons : num -> vec N2 -> vec (ns N2).
v : vec (ns (ns (ns o))) = vcons c (vcons (ns o) (vcons (ns (ns o)) vn)).
pair : vec o = vn.   %% comment
eqv : {n : num} vec n -> vec n -> type.
eqv/r : {n : num} {w} eqv n w w.
e : eqv o vn vn = eqv/r _ _.
exp : type.   %% comment
lit : exp.
ss : exp -> exp.
eval : exp -> exp -> type. eval/z : eval lit lit.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type.
done : instr.
ins : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : {a : exp} {b : exp} eval a b -> instr -> type.
cc/z : cc _ _ eval/z (ins lit done).
ccs : cat C1 (ins lit done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
eval : exp -> exp -> type.
op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_op1 D1) C.

run : eval lit lit = eval/z.
