nn : type.
nz : nn.
succ : nn -> nn.
three : nn = succ nz.
c : nn = succ nz. inc : nn -> nn = [b] succ (succ b).
list : nn -> type.
nil : list nz.
vc : nn -> list N -> list (succ N).
xs : list (inc c) = vc nz (vc (succ (succ nz)) (vc nz nil)).
w : list (succ (succ (succ nz))) = vc (succ nz) (vc three (vc (succ (succ nz)) nil)).
eql : {n : nn} list n -> list n -> type.

er : eql _ V V.
e : eql c (vc (succ (succ nz)) nil) (vc (succ (succ nz)) nil) = er.
push : {m : nn} list m -> list (succ m) = [m] [v] vc (succ (succ nz)) v.
p1 : list three = push nz nil.
str : cotype.
cons : nn -> str -> str.
odds : str = cons (succ c) (cons nz evens).
evens : str = cons (succ (succ nz)) (cons nz odds).
exp : type.
zz : exp.
es : exp -> exp.
step : exp -> exp -> type.
step/z : step zz zz.
ev_s : step E V -> step (es E) (es V).

code : type.
done : code.
ins : exp -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : step E V -> code -> type.
comp_z : compile step/z (ins zz done). comp_s : cat C1 (ins zz done) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : cat C1 done C -> compile D1 C1 -> compile (ev_t1 D1) C.
f2 : exp -> exp -> exp.
step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (step/f2 D1 D2) C.

t3 : exp -> exp -> exp -> exp.
step/t3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (t3 E1 E2 E3) (t3 V1 V2 V3).   %% comment
compile/t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (step/t3 D1 D2 D3) C.
run : step (es zz) (es zz) = ev_s step/z.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
