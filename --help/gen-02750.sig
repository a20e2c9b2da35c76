peano : type.
zero : peano.
s : peano -> peano.
tm : type.
lit : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev lit lit.
evs : ev E V -> ev (inc E) (inc V). code : type.
cnil : code.
ins : tm -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat cnil C C. cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3). compile : ev E V -> code -> type. comp_z : compile ev/z (ins lit cnil).
ccs : cat C1 (ins lit cnil) C -> compile D1 C1 -> compile (evs D1) C.   %% comment
f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
compile/f1 : cat C1 cnil C -> compile D1 C1 -> compile (ev/f1 D1) C.
dv : ev (inc (inc lit)) (inc (inc lit)) = evs (evs ev/z). term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
size : term -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({x} size x (s zero) -> size (F x) N) -> size (fn F) (s N).
ex : size (fn ([v] fn ([w] v))) (s (s (s zero))) = sl ([v] [h] sl ([w] [g] h)).
ex_t : term = fn ([y] y).
sz1 : size ex_t (s (s zero)) = sl ([y] [h] h).
