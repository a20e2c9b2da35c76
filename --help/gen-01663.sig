peano : type.
zero : peano.
ns : peano -> peano. str : cotype.
sc : peano -> str -> str.
st : str = st.
wrap : str -> str = [x] sc zero x.
hh : str = wrap hh.
tm : type.
lit : tm.
inc : tm -> tm.   %% comment
step : tm -> tm -> type.
step/z : step lit lit.
evs : step E V -> step (inc E) (inc V).
code : type.
halt : code. push : tm -> code -> code.
app : code -> code -> code -> type.
apn : app halt C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).

compile : {e : tm} {b : tm} step e b -> code -> type.
ccz : compile _ _ step/z (push lit halt).
comp_s : app C1 (push lit halt) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
t1 : tm -> tm.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
compile/t1 : app C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
run : step (inc (inc lit)) (inc (inc lit)) = evs (evs step/z). term : type.
abs : (term -> term) -> term.
ap : term -> term -> term.
depth : term -> peano -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (ns N1).   %% comment
sl : ({x} depth x (ns zero) -> depth (F x) N) -> depth (abs F) (ns N).
d : depth (abs ([v] abs ([w] v))) (ns (ns (ns zero))) = sl ([v] [k] sl ([w] [g] k)).

