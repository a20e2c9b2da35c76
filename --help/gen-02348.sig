peano : type.   %% comment
zero : peano.   %% comment
suc : peano -> peano.
f : peano -> peano = [b] suc (suc b).
dbl : peano -> peano = [w] suc (suc w).
vect : peano -> type.
nil : vect zero.
cons : peano -> vect N -> vect (suc N). pair : vect zero = nil.
xs : vect (suc (suc zero)) = cons (suc (suc zero)) (cons (suc zero) nil).
cat : vect M -> vect Nx -> vect P -> type.
an : cat nil V V. cat/cons : cat V W U -> cat (cons X V) W (cons X U).
apd : cat (cons (suc zero) (cons (suc zero) nil)) nil (cons (suc zero) (cons (suc zero) nil)) = cat/cons (cat/cons an).
exp : type.
ez : exp. ss : exp -> exp.
step : exp -> exp -> type.
step/z : step ez ez.
ev_s : step E V -> step (ss E) (ss V).
prog : type.   %% comment
done : prog. push : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : {a : exp} {v : exp} step a v -> prog -> type.
cc/z : cc _ _ step/z (push ez done).
ccs : conc C1 (push ez done) C -> cc _ _ D1 C1 -> cc _ _ (ev_s D1) C.
f1 : exp -> exp.
ev_f1 : step E1 V1 -> step (f1 E1) (f1 V1).
cc/f1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (ev_f1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp_op2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (ev_op2 D1 D2) C.
ev1 : step ez (ss ez) = step/z.
