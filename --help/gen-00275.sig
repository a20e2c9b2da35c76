peano : type.
z : peano.
ns : peano -> peano.
m : peano = ns z.
k : peano = z. vect : peano -> type.
vn : vect z.

vc : {n : peano} peano -> vect n -> vect (ns n).
w : vect (ns (ns (ns m))) = vc _ (ns (ns z)) (vc (ns z) (ns (ns z)) (vc z z vn)).
w2 : vect (ns (ns (ns z))) = vc _ (ns z) (vc _ z (vc z (ns (ns z)) vn)).
app : {i : peano} {n : peano} {p : peano} vect i -> vect n -> vect p -> type.   %% comment
app/nil : app _ _ _ vn V V.
cat/c : app _ _ _ V W U -> app _ _ _ (vc _ X V) W (vc _ X U).
apd : app z k z vn vn vn = app/nil.
exp : type.
zz : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
ev_z : eval zz zz.

evs : eval E V -> eval (inc E) (inc V).
code : type.   %% comment
done : code.
push : exp -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> con(c (push E C1) C2 (push E C3).
cc : {e : exp} {v : exp} eval e v -> code -> type.
ccz : cc _ _ ev_z (push zz done).

comp_s : conc C1 (push zz done) C -> cc _ _ D1 C1 -> cc _ _ (evs D1) C.
t1 : exp -> exp.
ev_t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
cc/t1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_t1 D1) C.
op2 : exp -> exp -> exp.
eval/op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
cc/op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/op2 D1 D2) C.   %% comment
dv : eval zz zz = ev_z.
