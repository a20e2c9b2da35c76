%% random signature, 33 declarations
peano : type.
nz : peano.
ns : peano -> peano.
exp : type.
ez : exp.
ss : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev ez ez.
ev_s : ev E V -> ev (ss E) (ss V).
code : type.
done : code.
push : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C.   %% comment
cat/o : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : {e : exp} {v : exp} ev e v -> code -> type.
compile/z : compile _ _ ev/z (push ez done).

ccs : cat C1 (push ez done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : exp -> exp.   %% comment
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev/op1 D1) C.

op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
compile/op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/op2 D1 D2) C.

run : ev (ss ez) (ss ez) = ev_s ev/z.
term : type. lam : (term -> term) -> term. at : term -> term -> term.
depth : term -> peano -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sz/l : ({x} depth x (ns nz) -> depth (F x) N) -> depth (lam F) (ns N).   %% comment
ex : depth (lam ([v] lam ([w] v))) (ns (ns (ns nz))) = sz/l ([v] [k] sz/l ([w] [g] k)).
ex2 : depth (lam ([y] lam ([w] y))) (ns (ns (ns nz))) = sz/l ([y] [k] sz/l ([w] [g] k)).
