nat : type.
o : nat.
succ : nat -> nat.
exp : type.   %% comment
zz : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
evz : ev zz zz.
evs : ev E V -> ev (ss E) (ss V).
prog : type.
cnil : prog.
push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : ev E V -> prog -> type.
ccz : compile evz (push zz cnil).   %% comment
ccs : conc C1 (push zz cnil) C -> compile D1 C1 -> compile (evs D1) C.
t1 : exp -> exp.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> compile D1 C1 -> compile (ev/t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
compile/t2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.   %% comment
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
run : ev (ss (ss zz)) (ss (ss zz)) = evs (evs evz). term : type.
lam : (term -> term) -> term.
ap : term -> term -> term.
size : term -> nat -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (succ N1).
sl : ({x : term} size x (succ o) -> size (F x) N) -> size (lam F) (succ N).
d : size (lam ([v] ap (lam ([q] q)) v)) (succ (succ (succ (succ o)))) = sl ([v] [k] size/ap (sl ([q] [g] g)) k).
unit : type.
tt : unit.
leaf : unit -> unit.
tree : type. tt2 : tree. def : unit -> tree = [w] tt2.
h : unit = tt2.
def2 : unit -> nat = [y] o.
