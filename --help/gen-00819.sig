%% random signature, 38 declarations
peano : type.
o : peano.   %% comment
suc : peano -> peano.
sum : peano -> peano -> peano -> type.
pz : {n : peano} sum o n n.
sum_s : {m : peano} {n : peano} {p : peano} sum m n p -> sum (suc m) n (suc p).
d : sum (suc (suc o)) (suc o) (suc (suc (suc o))) = sum_s _ _ _ (sum_s _ _ _ (pz _)).
d2 : sum (suc o) (suc o) (suc (suc o)) = sum_s _ _ _ (pz _).
dbl : peano -> peano -> type.
di : sum N N M -> dbl N M.
d2'2 : dbl (suc (suc (suc o))) (suc (suc (suc (suc (suc (suc o)))))) = di (sum_s (suc (suc o)) (suc (suc (suc o))) (suc (suc (suc (suc (suc o))))) (sum_s _ _ _ (sum_s _ _ _ (pz _)))). exp : type.

zz : exp.
ss : exp -> exp.
eval : exp -> exp -> type.   %% comment
evz : eval zz zz.
eval/s : eval E V -> eval (ss E) (ss V).
instr : type.
cnil : instr.
push : exp -> instr -> instr. conc : instr -> instr -> instr -> type. conc_nil : conc cnil C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3). compile : {e : exp} {v : exp} eval e v -> instr -> type.
ccz : compile _ _ evz (push zz cnil).
compile/s : conc C1 (push zz cnil) C -> compile _ _ D1 C1 -> compile _ _ (eval/s D1) C.

op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.

t2 : exp -> exp -> exp. eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
compile/t2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/t2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.   %% comment
eval/f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V1 V2 V3).
comp_f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (eval/f3 D1 D2 D3) C.
run : eval (ss zz) (ss zz) = eval/s evz. def : peano -> peano = [a] suc o.
def2 : peano = suc o.
