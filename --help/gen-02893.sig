nat : type. zero : nat.
ns : nat -> nat.
inc : nat -> nat = [x] ns (ns x).
vec : nat -> type.
vn : vec zero.
vcons : nat -> vec N -> vec (ns N).
w : vec (inc zero) = vcons zero (vcons zero vn).
v : vec (inc zero) = vcons (ns (ns zero)) (vcons (ns zero) vn). app : vec M -> vec N -> vec P' -> type.
an : app vn V V.
app/cons : app V W U -> app (vcons X V) W (vcons X U).
ap : app vn vn vn = an.
exp : type.
zz : exp.
inc2 : exp -> exp.
eval : exp -> exp -> type.
eval/z : eval zz zz.
eval/s : eval E V -> eval (inc2 E) (inc2 V).
instr : type. done : instr.
ins : exp -> instr -> instr.
app2 : instr -> instr -> instr -> type.
apn : app2 done C C.
app2/o : app2 C1 C2 C3 -> app2 (ins E C1) C2 (ins E C3).
compile : eval E V -> instr -> type.
ccz : compile eval/z (ins zz done).
ccs : app2 C1 (ins zz done) C -> compile D1 C1 -> compile (eval/s D1) C.   %% comment
op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : app2 C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C.
t2 : exp -> exp -> exp.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : app2 C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/t2 D1 D2) C.
run : eval (inc2 (inc2 zz)) (inc2 (inc2 zz)) = eval/s (eval/s eval/z).
