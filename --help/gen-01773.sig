%% random signature, 26 declarations
peano : type.
o : peano.
suc : peano -> peano.
e : type.
lit : e.
ss : e -> e.
eval : e -> e -> type.

eval/z : eval lit lit.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type.
done : instr.
ins : e -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc done C C.   %% comment
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : eval E V -> instr -> type.

comp_z : cc eval/z (ins lit done).
comp_s : conc C1 (ins lit done) C -> cc D1 C1 -> cc (ev_s D1) C. f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
cc/f1 : conc C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.   %% comment
dv : eval lit lit = eval/z.
lab : peano -> type.
mk : {n} lab n.
use : {y} lab y -> type. used : use _ (mk o). 