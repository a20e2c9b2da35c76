nn : type.
nz : nn.
ns : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : plus nz N N. ps : plus M N P1 -> plus (ns M) N (ns P1). d : plus (ns (ns (ns nz))) (ns (ns nz)) (ns (ns (ns (ns (ns nz))))) = ps (ps (ps pz)).
pf : plus (ns nz) nz (ns nz) = ps pz.
double : nn -> nn -> type. twice/i : plus N N M -> double N M. d2 : double (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = twice/i (ps (ps (ps pz))).
tm : type.
zz : tm.
es : tm -> tm.
eval : tm -> tm -> type.
ev_z : eval zz zz.
eval/s : eval E V -> eval (es E) (es V).
instr : type.
done : instr. ins : tm -> instr -> instr.
conc : instr -> instr -> instr -> type.
conc/n : conc done C C. conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
comp : eval E V -> instr -> type.
ccz : comp ev_z (ins zz done).
comp/s : conc C1 (ins zz done) C -> comp D1 C1 -> comp (eval/s D1) C.
t1 : tm -> tm.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.

run : eval (es zz) (es zz) = eval/s ev_z.
tm2 : type.
lam : (tm2 -> tm2) -> tm2.
apply : tm2 -> tm2 -> tm2.
depth : tm2 -> nn -> type. sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({x} depth x (ns nz) -> depth (F x) N) -> depth (lam F) (ns N).   %% comment
term1 : tm2 = lam ([y] lam ([w] y)).   %% comment
d3 : depth term1 (ns (ns (ns nz))) = sl ([y] [h] sl ([w] [g] h)).
