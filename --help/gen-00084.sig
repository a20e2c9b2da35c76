peano : type.
z : peano.
s : peano -> peano.
list : peano -> type.
vn : list z. cons : {n} peano -> list n -> list (s n).
xs : list (s (s (s z))) = cons _ (s (s z)) (cons _ (s z) (cons _ (s z) vn)).
cat : {i : peano} {j : peano} {p : peano} list i -> list j -> list p -> type.
cat/nil : cat z N N vn V V.
ac : cat M N P V W U -> cat (s M) N (s P) (cons _ X V) W (cons _ X U).
ap : cat z z z vn vn vn = cat/nil.
same : list N -> list N -> type.
er : {n : peano} {w} same w w.
ev : same (cons _ z (cons _ z vn)) (cons _ z (cons _ z vn)) = er _ _. tm : type.
zz : tm.
ss : tm -> tm.
eval : tm -> tm -> type.
eval/z : eval zz zz.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type.
done : instr.
push : tm -> instr -> instr.
cat2 : instr -> instr -> instr -> type.
cat2_nil : cat2 done C C.
apo : cat2 C1 C2 C3 -> cat2 (push E C1) C2 (push E C3).
comp : {e : tm} {v : tm} eval e v -> instr -> type.
comp/z : comp _ _ eval/z (push zz done).   %% comment
ccs : cat2 C1 (push zz done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
f1 : tm -> tm.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp_f1 : cat2 C1 done C -> comp _ _ D1 C1 -> comp _ _ (eval/f1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).

comp/op2 : cat2 C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op2 D1 D2) C.
op3 : tm -> tm -> tm -> tm.
ev_op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V1 V2 V3).   %% comment
comp/op3 : cat2 C1 C2 A2 -> cat2 A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev_op3 D1 D2 D3) C.
ev1 : eval (ss zz) (ss zz) = ev_s eval/z.
lab : peano -> type. mk : {n} lab n.
use : {m} lab m -> type.
used : use _ (mk (s (s (s z)))).
unsolved : lab _.
