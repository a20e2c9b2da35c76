num : type.   %% comment
o : num.
ns : num -> num. pl : num -> num -> num -> type.
pl/z : {n : num} pl o n n.
pl_s : {m : num} {n : num} {p : num} pl m n p -> pl (ns m) n (ns p).
d : pl (ns (ns o)) (ns o) (ns (ns (ns o))) = pl_s _ _ _ (pl_s _ _ _ (pl/z (ns o))).
exp : type. lit : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
evz : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
instr : type.

done : instr.
ins : exp -> instr -> instr.
conc : instr -> instr -> instr -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).
cc : eval E V -> instr -> type.
cc/z : cc evz (ins lit done).
comp_s : conc C1 (ins lit done) C -> cc D1 C1 -> cc (eval/s D1) C.
t1 : exp -> exp.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : conc C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
cc/t2 : conc C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev_t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp. eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).   %% comment
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (eval/t3 D1 D2 D3) C.
run : eval (ss lit) (ss lit) = eval/s evz.
g : num -> num -> num = [a] [b] o. def : num = g o o.   %% comment
