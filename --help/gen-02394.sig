%% random signature, 32 declarations
nn : type.   %% comment
o : nn.
s : nn -> nn.
two : nn = s (s (s (s o))).   %% comment
two2 : nn = o.   %% comment
three : nn = s (s o).
add : nn -> nn = [w] s (s w).

f : nn -> nn = [v] s (add v).
exp : type.
zz : exp. es : exp -> exp.
eval : exp -> exp -> type.
evz : eval zz zz.   %% comment
evs : eval E V -> eval (es E) (es V).
instr : type.
halt : instr.
push : exp -> instr -> instr.
conc : instr -> instr -> instr -> type. conc/n : conc halt C C.

conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : {a : exp} {v : exp} eval a v -> instr -> type.
comp/z : comp _ _ evz (push zz halt).
ccs : conc C1 (push zz halt) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. op1 : exp -> exp.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 halt C -> comp _ _ D1 C1 -> comp _ _ (eval/op1 D1) C.
ev1 : eval (es zz) (es zz) = evs evz.
lab : nn -> type.
mk : {x} lab x.
holds : {m} lab m -> type.
ok1 : holds _ (mk (s (s (s o)))).
free : lab _.
