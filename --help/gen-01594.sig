peano : type.
nz : peano.   %% comment
s : peano -> peano.
plus : peano -> peano -> peano -> type.   %% comment
plus/z : {y : peano} plus nz y y.   %% comment
ps : {m : peano} {n : peano} {p : peano} plus m n p -> plus (s m) n (s p).
der : plus (s (s nz)) (s nz) (s (s (s nz))) = ps (s nz) (s nz) (s (s nz)) (ps _ _ _ (plus/z _)).
twice : peano -> peano -> type.   %% comment
twice/i : plus N N M -> twice N M.
dd : twice (s (s (s nz))) (s (s (s (s (s (s nz)))))) = twice/i (ps (s (s nz)) (s (s (s nz))) (s (s (s (s (s nz))))) (ps _ _ _ (ps nz (s (s (s nz))) (s (s (s nz))) (plus/z _)))).
exp : type.
lit : exp.
ss : exp -> exp.
eval : exp -> exp -> type. eval/z : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
code : type.
cnil : code.
push : exp -> code -> code.
conc : code -> code -> code -> type.

apn : conc cnil C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).   %% comment
comp : {e : exp} {b : exp} eval e b -> code -> type.
comp_z : comp _ _ eval/z (push lit cnil).
comp_s : conc C1 (push lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
f1 : exp -> exp.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.

t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t2 D1 D2) C.
t3 : exp -> exp -> exp -> exp.   %% comment
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/t3 D1 D2 D3) C.
run : eval (ss (ss lit)) (ss (ss lit)) = eval/s (eval/s eval/z).
same : peano -> peano -> type.
rf : same N N.
e : same (s (s (s nz))) (s (s nz)) = rf.
