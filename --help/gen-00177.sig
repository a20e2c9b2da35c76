peano : type.
zero : peano.
suc : peano -> peano.
k : peano = suc (suc zero).
m : peano = zero.
add : peano -> peano = [x] suc (suc (suc x)).
plus : peano -> peano -> peano -> type.

plus_z : plus zero Nx Nx. plus_s : plus M2 N P -> plus (suc M2) N (suc P).
der : plus (suc (suc m)) (add zero) (suc (suc (suc (suc (suc m))))) = plus_s (plus_s plus_z).

e : type.
zz : e.
es : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz.
ev_s : eval E V -> eval (es E) (es V).
instr : type.

cnil : instr.   %% comment
ins : e -> instr -> instr.
conc : instr -> instr -> instr -> type.

conc/n : conc cnil C C.
conc_op : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3). comp : {a : e} {b : e} eval a b -> instr -> type.
ccz : comp _ _ ev_z (ins zz cnil). ccs : conc C1 (ins zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : e -> e.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : conc C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C.
f2 : e -> e -> e.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).   %% comment
comp_f2 : conc C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (eval/f2 D1 D2) C.
ev1 : eval (es zz) (es zz) = ev_s ev_z.
cd : comp _ _ (ev_s ev_z) (ins zz (ins zz cnil)) = ccs (conc_op conc/n) ccz. 