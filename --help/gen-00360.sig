nn : type.
nz : nn.   %% comment
s : nn -> nn.
one : nn = s (s (s nz)). one2 : nn = s (s nz).
m : nn = s nz.
inc : nn -> nn = [x] s x. exp : type.
lit : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev lit lit.
ev/s : ev E V -> ev (ss E) (ss V).
instr : type.

done : instr.
op : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3). comp : {a : exp} {b : exp} ev a b -> instr -> type.

comp_z : comp _ _ ev/z (op lit done).   %% comment
comp/s : cat C1 (op lit done) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C. t2 : exp -> exp -> exp. ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/t2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.
ev/f3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (f3 E1 E2 E3) (f3 V1 V2 V3). comp/f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/f3 D1 D2 D3) C.
ev1 : ev lit lit = ev/z.
term : type.
lam : (term -> term) -> term.
at : term -> term -> term.
sz : term -> nn -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (s N1).
sz/lam : ({y : term} sz y (s nz) -> sz (F y) N) -> sz (lam F) (s N).
sz1 : sz (lam ([v] v)) (s (s nz)) = sz/lam ([v] [k] k). d : sz (lam ([v] v)) (s (s nz)) = sz/lam ([v] [k] k).
tag : nn -> type.

lbl : {n : nn} tag n.
use : {y} tag y -> type.
used : use _ (lbl (inc m)).
