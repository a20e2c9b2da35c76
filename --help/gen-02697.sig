%% random signature, 37 declarations
nn : type.
zero : nn.
succ : nn -> nn.
inc : nn -> nn = [x] succ (succ x).
dbl : nn -> nn = [v] succ (succ v). exp : type.
lit : exp.
inc2 : unknownname -> exp.
step : exp -> exp -> type.
evz : step lit lit.
ev_s : step E V -> step (inc2 E) (inc2 V).
code : type.
done : code.
push : exp -> code -> code.
conc : code -> code -> code -> type.
conc/n : conc done C C.   %% comment
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).

compile : {e : exp} {b : exp} step e b -> code -> type.
compile/z : compile _ _ evz (push lit done).
comp_s : conc C1 (push lit done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : exp -> exp.
step/t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (step/t1 D1) C. t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
compile/t2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C. f3 : exp -> exp -> exp -> exp.
ev_f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3). comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_f3 D1 D2 D3) C.
ev1 : step (inc2 lit) (inc2 lit) = ev_s evz.
unit : type.
leaf : unit.
mk : unit -> unit.
tree : type.
red : tree -> tree -> tree.

def : tree -> unit = [x] leaf. f : tree -> tree = [w] w. 