peano : type.
nz : peano.
succ : peano -> peano.
exp : type. zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev zz zz.
ev_s : ev E V -> ev (ss E) (ss V).
instr : type.

done : instr.
push : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
comp : ev E V -> instr -> type.
comp_z : comp evz (push zz done).
ccs : conc C1 (push zz done) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> comp D1 C1 -> comp (ev/op1 D1) C.

t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2). comp_t2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev/t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev_op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3).
comp/op3 : conc C1 C2 A2 -> conc A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev_op3 D1 D2 D3) C.
dv : ev (ss zz) (ss zz) = ev_s evz.   %% comment
cd : comp (ev_s evz) (push zz (push zz done)) = ccs (apo apn) comp_z.
term : type.
abs : (term -> term) -> term. ap : term -> term -> term.
depth : term -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (succ N1).
sl : ({x} depth x (succ nz) -> depth (F x) N) -> depth (abs F) (succ N).

sz1 : depth (abs ([y] abs ([w] y))) (succ (succ (succ nz))) = sl ([y] [h] sl ([w] [g] h)).
sz1'2 : depth (abs ([v] abs ([w] v))) (succ (succ (succ nz))) = sl ([v] [h] sl ([w] [g] h)).
