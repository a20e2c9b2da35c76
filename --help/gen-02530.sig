nn : type.   %% comment
o : nn.
ns : nn -> nn.
tm : type.
lit : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
evz : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).   %% comment
prog : type.
halt : prog.
push : tm -> prog -> prog.
conc : prog -> prog -> prog -> type. apn : conc halt C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : eval E V -> prog -> type.   %% comment
comp_z : compile evz (push lit halt).
ccs : conc C1 (push lit halt) C -> compile D1 C1 -> compile (eval/s D1) C.

f1 : tm -> tm.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : conc C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C. ev1 : eval (ss (ss lit)) (ss (ss (ss lit))) = eval/s (eval/s evz).
exp : type.
fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
depth : exp -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).
depth/lam : ({y} depth y (ns o) -> depth (F y) N) -> depth (fn F) (ns N).
ex_t : exp = fn ([y] ap (fn ([q] q)) y). sz1 : depth ex_t (ns (ns (ns (ns o)))) = depth/lam ([y] [h] sa (depth/lam ([q] [g] g)) h). ex : depth (fn ([y] ap y y)) (ns (ns (ns unknownname))) = depth/lam ([y] [h] sa h h).
d : depth (fn ([v] ap v v)) (ns (ns (ns o))) = depth/lam ([v] [h] sa h h).
unit : type. red : unit -> nn -> unit.   %% comment
tt : nn -> unit.
node : unit -> nn -> unit.
bool : type.
leaf : bool -> bool.
h : bool -> bool -> nn = [x] [y] o.
f : bool -> unit = [a] red (node (node (tt o) o) o) (ns (ns o)).
