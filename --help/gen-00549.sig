nn : type.
nz : nn. suc : nn -> nn.
dbl : nn -> nn = [y] suc y.
exp : type.
lit : exp.
ss : exp -> exp.
eval : exp -> exp -> type.
evz : eval lit lit.   %% comment
ev_s : eval E V -> eval (ss E) (ss V).

code : type.
done : code.
op : exp -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.
conc_op : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).
comp : eval E V -> code -> type.
comp/z : comp evz (op lit done).
comp/s : conc C1 (op lit done) C -> comp D1 C1 -> comp (ev_s D1) C. f1 : exp -> exp.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : conc C1 done C -> comp D1 C1 -> comp (ev_f1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).
comp/f2 : conc C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
dv : eval (ss lit) (ss lit) = ev_s evz.
