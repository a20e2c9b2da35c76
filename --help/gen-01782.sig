%% random signature, 39 declarations
num : type.
z : num.
ns : num -> num.
list : num -> type.   %% comment
vn : list z.
cons : num -> list N2 -> list (ns N2).
w : list z = vn.
cat : {m : num} {n : num} {p : num} list m -> list n -> list p -> type.
cat/nil : cat _ _ _ vn V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons X V) W (cons X U).
ap : cat _ _ _ (cons (ns z) (cons (ns (ns z)) vn)) (cons (ns z) (cons (ns z) vn)) (cons (ns z) (cons (ns (ns z)) (cons (ns z) (cons (ns z) vn)))) = cat/cons (cat/cons cat/nil).   %% comment
eql : {m : num} list m -> list m -> type.
er : eql _ V V.
e : eql _ (cons z (cons z vn)) (cons z (cons z vn)) = er. tm : type.
lit : tm.
ss : tm -> tm.
ev : tm -> tm -> type.   %% comment
ev_z : ev lit lit.
evs : ev E V -> ev (ss E) (ss V).
code : type.
done : code. push : tm -> code -> code.
cat2 : code -> code -> code -> type.
cat2/n : cat2 done C C.
cat2/o : cat2 C1 C2 C3 -> cat2 (push E C1) C2 (push E C3).
comp : {a : tm} {v : tm} ev a v -> code -> type.
comp_z : comp _ _ ev_z (push lit done).
comp_s : cat2 C1 (push lit done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : tm -> tm.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 E1).
comp/t1 : cat2 C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp/op2 : cat2 C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
dv : ev lit lit = ev_z.
id : num -> num -> type. rf : id N N.
q : id (ns z) (ns z) = rf.
