peano : type.
nz : peano.   %% comment
s : peano -> peano.
c : peano = nz.
k : peano = c.
add : peano -> peano = [y] s (s y).
e : type.
lit : e.
ss : e -> e.
ev : e -> e -> type. evz : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V).
code : type.
cnil : code.
op : e -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : ev E V -> code -> type.
ccz : comp evz (op lit cnil).
comp/s : cat C1 (op lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp_t1 : cat C1 cnil C -> comp D1 C1 -> comp (ev/t1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2). comp/f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
t3 : e -> e -> e -> e.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (ev/t3 D1 D2 D3) C.

dv : ev (ss (ss lit)) (ss (ss lit)) = ev_s (ev_s evz).
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> peano -> type.
sz/a : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({y} size y (s nz) -> size (F y) N) -> size (abs F) (s N).
ex : size (abs ([y] ap (abs ([q] q)) y)) (add (s (s nz))) = sl ([y] [h] sz/a (sl ([q] [g] g)) h).
