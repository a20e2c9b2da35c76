%% random signature, 41 declarations
peano : type.
nz : peano.
suc : peano -> peano.
list : peano -> type.
vn : list nz.
vc : {m : peano} peano -> list m -> list (suc m). xs : list (suc (suc (suc nz))) = vc _ (suc nz) (vc _ (suc nz) (vc _ (suc nz) vn)).
cat : {i : peano} {j : peano} {p : peano} list i -> list j -> list p -> type.
cat/nil : cat _ _ _ vn V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vc _ X V) W (vc _ X U).
cat1 : cat (suc (suc nz)) nz (suc (suc nz)) (vc _ (suc nz) (vc _ (suc (suc nz)) vn)) vn (vc _ (suc nz) (vc _ (suc (suc nz)) vn)) = ac (ac cat/nil).
tm : type.

lit : tm.
inc : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval lit lit.
eval/s : eval E V -> eval (inc E) (inc V).
code : type.
done : code.
push : tm -> code -> code.
cat2 : code -> code -> code -> type. cat2/n : cat2 done C C.
apo : cat2 C1 C2 C3 -> cat2 (push E C1) C2 (push E C3).
comp : {a : tm} {b : tm} eval a b -> code -> type.
ccz : comp _ _ eval/z (push lit done).
comp_s : cat2 C1 (push lit done) C -> comp _ _ D1 C1 -> comp _ _ (eval/s D1) C.
t1 : tm -> tm.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
comp_t1 : cat2 C1 done C -> comp _ _ D1 C1 -> comp _ _ (eval/t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat2 C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
t3 : tm -> tm -> tm -> tm.
ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).

comp/t3 : cat2 C1 C2 A2 -> cat2 A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_t3 D1 D2 D3) C.
run : eval lit lit = eval/z.
tag : peano -> type.
tagged : {x : peano} tag x.
holds : {y} tag y -> type.
hd : holds _ (tagged (suc (suc (suc nz)))).
hx : tag _.
