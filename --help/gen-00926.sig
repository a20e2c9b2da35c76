nat : type.
z : nat.
suc : nat -> nat.
one : nat = z.
exp : type.
ez : exp.
es : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev ez ez.
evs : ev E V -> ev (es E) (es V).

code : type.
done : code.
push : exp -> code -> code.
conc : code -> code -> code -> type.
conc_nil : conc done C C.
apo : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
compile : {e : exp} {v : exp} ev e v -> code -> type.
ccz : compile _ _ ev/z (push ez done).
compile/s : conc C1 (push ez done) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).   %% comment
comp_op1 : conc C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C. f2 : exp -> exp -> exp.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp_f2 : conc C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/f2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
ev/op3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (op3 E1 E2 E3) (op3 V1 V2 V3). comp_op3 : conc C1 C2 A2 -> conc A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/op3 D1 D2 D3) C.
dv : ev (es (es ez)) (es (es ez)) = evs (evs ev/z).
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
sz : term -> nat -> type. sa : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/l : ({x : term} sz x (suc z) -> sz (F x) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([v] ap (fn ([q] q)) v)) (suc (suc (suc (suc one)))) = sz/l ([v] [h] sa (sz/l ([q] [g] g)) h). beta : term -> term -> type.
beta/b : beta (ap (fn F) E) (F E).
r1 : beta (ap (fn ([y] y)) (fn ([q] q))) (fn ([q] q)) = beta/b.
