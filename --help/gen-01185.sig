num : type.
z : num.
ns : num -> num.
add : num -> num = [x] ns x.
vec : num -> type.
nil : vec z. vcons : num -> vec N -> vec (ns N).
w : vec (ns (ns z)) = vcons z (vcons (ns z) nil).
append : {i : num} {j : num} {p : num} vec i -> vec j -> vec p -> type.
cat/n : append _ _ _ nil V V.
ac : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).
ap : append (add z) z (ns z) (vcons z nil) nil (vcons z nil) = ac cat/n.
tm : type. ez : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
evz : ev ez ez.
ev_s : ev E V -> ev (inc E) (inc V).
code : type.
cnil : code.
push : tm -> code -> code.
app : code -> code -> code -> type.
app_nil : app cnil C C.
app/o : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : {e : tm} {v : tm} ev e v -> code -> type.
ccz : compile _ _ evz (push ez cnil). ccs : app C1 (push ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : tm -> tm.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
compile/op1 : app C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev/op1 D1) C.
t2 : tm -> tm -> tm.
ev_t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).   %% comment
comp_t2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C.   %% comment
dv : ev (inc (inc ez)) (inc (inc ez)) = ev_s (ev_s evz).
