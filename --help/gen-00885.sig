nn : type.
zero : nn.
suc : nn -> nn.
c : nn = suc (suc (suc (suc zero))).
m : nn = c.
c2 : nn = suc (suc zero).
plus2 : nn -> nn = [y] suc (suc (suc y)).   %% comment
inc : nn -> nn = [w] suc (suc (suc w)).
e : type.
ez : e.
ss : e -> e.
step : e -> e -> type.
evz : step ez ez.
step/s : step E V -> step (ss E) (ss V).
instr : type.   %% comment
halt : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app halt C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3). compile : step E V -> instr -> type.
ccz : compile evz (ins ez halt).
compile/s : app C1 (ins ez halt) C -> compile D1 C1 -> compile (step/s D1) C.
op1 : e -> e. ev_op1 : step E1 V1 -> step (op1 E1) (op1 V1).
comp_op1 : app C1 halt C -> compile D1 C1 -> compile (ev_op1 D1) C.

f2 : e -> e -> e.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2). comp_f2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_f2 D1 D2) C.
f3 : e -> e -> e -> e. ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
compile/f3 : app C1 C2 A2 -> app A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_f3 D1 D2 D3) C.
ev1 : step (ss (ss ez)) (ss (ss (ss ez))) = step/s (step/s evz). term : type.
lam : (term -> term) -> term. apply : term -> term -> term.
depth : term -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (suc N1).
sz/l : ({y} depth y (suc zero) -> depth (F y) N) -> depth (lam F) (suc N).
d : depth (lam ([y] apply (lam ([q] q)) y)) c = sz/l ([y] [k] depth/ap (sz/l ([q] [g] g)) k).
tree : type.
leaf : tree.
def : tree -> nn -> tree = [a] [b] leaf.
def2 : nn -> tree -> nn = [b] [a] zero.
