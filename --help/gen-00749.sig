peano : type.
z : peano.
ns : peano -> peano.
k : peano = ns (ns (ns z)). k2 : peano = ns z.
one : peano = k2.
exp : type.
lit : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev lit lit.
ev/s : ev E V -> ev (ss E) (ss V). instr : type. done : instr.
ins : exp -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat_nil : cat done C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
cc : ev E V -> instr -> type.
cc/z : cc evz (ins lit done).
ccs : cat C1 (ins lit done) C -> cc D1 C1 -> cc (ev/s D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
cc/f1 : cat C1 done C -> cc D1 C1 -> cc (ev/f1 D1) C.
f2 : exp -> exp -> exp.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).

comp_f2 : cat C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/f2 D1 D2) C.
ev1 : ev (ss lit) (ss lit) = ev/s evz.
tm : type. fn : (tm -> tm) -> tm. at : tm -> tm -> tm. sz : tm -> peano -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sl : ({y} sz y (ns z) -> sz (F y) N) -> sz (fn F) (ns N). d : sz (fn ([y] y)) (ns (ns z)) = sl ([y] [h] h).
d2 : sz (fn ([y] fn ([w] y))) (ns (ns k2)) = sl ([y] [h] sl ([w] [g] h)).
