peano : type.
o : peano.
suc : peano -> peano.
vec : peano -> type.
nil : vec o.
cons : peano -> vec N -> vec (suc N). xs : vec (suc o) = cons o nil.
xs2 : vec (suc (suc (suc o))) = cons o (cons (suc (suc o)) (cons (suc (suc o)) nil)).
cat : {i : peano} {n : peano} {k : peano} vec i -> vec n -> vec k -> type.
cat/nil : cat _ _ _ nil V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
cat1 : cat _ _ _ (cons o nil) nil (cons o nil) = cat/c cat/nil.
eqv : {n : peano} vec n -> vec n -> type.
er : eqv _ V V.
e : eqv (suc (suc o)) (cons (suc (suc o)) (cons o nil)) (cons (suc (suc o)) (cons o nil)) = er.
e2 : type.
ez : e2.
es : e2 -> e2.
step : e2 -> e2 -> type.
evz : step ez ez.
ev_s : step E V -> step (es E) (es V).
prog : type.
done : prog.
push : e2 -> prog -> prog.
app : prog -> prog -> prog -> type.   %% comment
apn : app done C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
cc : step E V -> prog -> type. cc/z : cc evz (push ez done).
comp_s : app C1 (push ez done) C -> cc D1 C1 -> cc (ev_s D1) C.
t1 : e2 -> e2.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).   %% comment
comp_t1 : app C1 done C -> cc D1 C1 -> cc (ev_t1 D1) C.
t2 : e2 -> e2 -> e2.
step/t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).
cc/t2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (step/t2 D1 D2) C.

op3 : e2 -> e2 -> e2 -> e2.
step/op3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (op3 E1 E2 E3) (op3 V1 V2 V3).
comp_op3 : app C1 C2 A2 -> app A2 C3 C -> cc D3 C3 -> cc D2 C2 -> cc D1 C1 -> cc (step/op3 D1 D2 D3) C.
run : step (es ez) (es ez) = ev_s evz.
cd : cc (ev_s evz) (push ez (push ez done)) = comp_s (app/o apn) cc/z.   %% comment
eq : peano -> peano -> type.
refl : eq N N.
eq1 : eq (suc (suc (suc o))) (suc (suc (suc o))) = refl.
pf : eq (suc (suc (suc o))) (suc (suc (suc o))) = refl.
eq1'2 : eq (suc (suc (suc (suc o)))) (suc (suc (suc (suc o)))) = refl.   %% comment
