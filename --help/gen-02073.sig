nat : type.   %% comment
o : nat.
ns : nat -> nat.
m : nat = ns (ns (ns (ns o))).
m2 : nat = o.
v : nat -> type.
nil : v o.
vcons : nat -> v N -> v (ns N).
v2 : v (ns (ns (ns o))) = vcons o (vcons (ns o) (vcons m2 nil)). eql : {n : nat} v n -> v n -> type.
eqv/r : eql _ V V.   %% comment
e : eql _ nil nil = eqv/r.
pad : {n : nat} v n -> v (ns n) = [n] [w] vcons o w.
pushed : v (ns m2) = pad o nil. exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type. ev/z : ev ez ez.
ev/s : ev E V -> ev (ss E) (ss V).
instr : type.
done : instr.
push : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app done C C. app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : ev E V -> instr -> type.
compile/z : compile ev/z (push ez done).
compile/s : app C1 (push ez done) C -> compile D1 C1 -> compile (ev/s D1) C.
f1 : exp -> exp.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp_f1 : app C1 done C -> compile D1 C1 -> compile (ev/f1 D1) C.
ev1 : ev (ss (ss ez)) (ss (ss ez)) = ev/s (ev/s ev/z).
tree : type. ff : tree.
leaf : tree.

unit : type.   %% comment
leaf2 : unit -> unit.
red : unit -> unit.
node : tree -> unit -> unit.
h : tree = ff. def : nat -> tree = [y : nat] ff.
k : tree -> tree = [x] ff.
