nn : type.
nz : nn.
ns : nn -> nn.

m : nn = ns (ns (ns (ns nz))).
inc : nn -> nn = [a] ns (ns (ns a)).
inc2 : nn -> nn = [x] ns (ns x).   %% comment
e : type.
lit : e.
ss : e -> e. eval : e -> e -> type.
ev_z : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
prog : type.
done : prog.
ins : e -> prog -> prog. conc : prog -> prog -> prog -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : {a : e} {b : e} eval a b -> prog -> type.
comp_z : cc _ _ ev_z (ins lit done).
ccs : conc C1 (ins lit done) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C. t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (eval/t1 D1) C.
op2 : e -> e -> e.

eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
cc/op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/op2 D1 D2) C.
dv : eval (ss (ss lit)) (ss (ss lit)) = eval/s (eval/s ev_z).
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
size : term -> nn -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (at E1 E2) (ns N1).
sl : ({y : term} size y (ns nz) -> size (F y) N) -> size (fn F) (ns N).   %% comment
sz1 : size (fn ([y] fn ([w] y))) (inc2 nz) = sl ([y] [h] sl ([w] [g] h)).
term1 : term = fn ([y] fn ([w] y)).   %% comment
d : size term1 (inc2 (ns nz)) = sl ([y] [h] sl ([w] [g] h)).
unit : type.
node : nn -> unit.
tt : unit -> unit -> unit.
tree : type. tt2 : tree.
k : nn -> tree -> nn = [w] [x] ns (ns w).
f : nn -> tree = [w] w.
h : nn -> tree -> tree = [a] [b] tt (tt (node nz) (node (k a b))) (node (k a (f nz))).
