num : type.

nz : num.
succ : num -> num.   %% comment
k : num = succ (succ nz).
add : num -> num = [a] succ (succ a).
dbl : num -> num = [w] succ (succ (succ w)).
plus : num -> num -> num -> type.
plus/z : {n} plus nz n n.
ps : {m : num} {n : num} {p : num} plus m n p -> plus (succ m) n (succ p).
sum : plus nz nz nz = plus/z nz.
der : plus nz k k = plus/z _.
sum2 : plus (succ nz) (succ nz) (succ (succ nz)) = ps _ _ _ (plus/z _).
dbl2 : num -> num -> type.
dbl2/i : plus N N M -> dbl2 N M.
db : dbl2 (dbl nz) (succ (succ (succ (succ k)))) = dbl2/i (ps _ _ _ (ps (succ nz) (succ (succ (succ nz))) (succ (succ (succ (succ nz)))) (ps _ _ _ (plus/z _)))).
e : type.   %% comment
zz : e.   %% comment
inc : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz.
eval/s : eval E V -> eval (inc E) (inc V).
instr : type.
halt : instr.
ins : e -> instr -> instr.
conc : instr -> instr -> instr -> type. conc_nil : conc halt C C. conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
compile : eval E V -> instr -> type. compile/z : compile ev_z (ins zz halt).
comp_s : conc C1 (ins zz halt) C -> compile D1 C1 -> compile (eval/s D1) C.
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 halt C -> compile D1 C1 -> compile (ev_f1 D1) C.
dv : eval zz zz = ev_z.
impl : num -> type.
impl2 : impl N = impl2.
