peano : type.
nz : peano.
s : peano -> peano.
k : peano = nz.
three : peano = s (s nz).

c : peano = nz. dbl : peano -> peano = [y] s (s y).
add : peano -> peano = [x] s x.
tm : type.
lit : tm.
inc : tm -> tm.
ev : tm -> tm -> type.
evz : ev lit lit.
ev/s : ev E V -> ev (inc E) (inc V).
prog : type.   %% comment
halt : prog.
ins : tm -> prog -> prog.
app : prog -> prog -> prog -> type.
app_nil : app halt C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : ev E V -> prog -> type.
comp_z : cc evz (ins lit halt).
cc/s : app C1 (ins lit halt) C -> cc D1 C1 -> cc (ev/s D1) C.
f1 : tm -> tm.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 E1).
cc/f1 : app C1 halt C -> cc D1 C1 -> cc (ev_f1 D1) C.
op2 : tm -> tm -> tm.   %% comment
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
cc/op2 : app C1 C2 C -> cc D2 C2 -> cc D1 C1 -> cc (ev/op2 D1 D2) C.
ev1 : ev lit lit = evz.   %% comment
compiled : cc evz (ins lit halt) = comp_z.
tm2 : type.
abs : (tm2 -> tm2) -> tm2.
apply : tm2 -> tm2 -> tm2.
sz : tm2 -> peano -> type.
sz/ap : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sl : ({y} sz y (s nz) -> sz (F y) N) -> sz (abs F) (s N). d : sz (abs ([y] apply (abs ([q] q)) y)) (s (s (s (s c)))) = sl ([y] [h] sz/ap (sl ([q] [g] g)) h).
term1 : tm2 = abs ([y] abs ([w] y)).
sz1 : sz term1 (s (s (s nz))) = sl ([y] [h] sl ([w] [g] h)).
beta : tm2 -> tm2 -> type.
beta/b : beta (apply (abs F) E) (F E).
r1 : beta (apply (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.
