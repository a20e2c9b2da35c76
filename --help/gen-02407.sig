num : type.
o : num.
s : num -> num.
v : num -> type.
vn : v o.
vcons : {n : num} {q : num} v n -> v (s n).
pair : v (s (s (s o))) = vcons _ o (vcons (s o) o (vcons _ o vn)). xs : v o = vn.
grow : {n : num} v n -> v (s n) = [n] [w] vcons _ (s (s o)) w.
pushed : v (s o) = grow o vn.
e : type.
zz : e.
ss : e -> e.
step : e -> e -> type.
ev_z : step zz zz. evs : step E V -> step (ss E) (ss V).
instr : type.
cnil : instr.
push : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat cnil C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : step E V -> instr -> type.
ccz : comp ev_z (push zz cnil).
ccs : cat C1 (push zz cnil) C -> comp D1 C1 -> comp (evs D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_t1 D1) C.
f2 : e -> e -> e.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (step/f3 D1 D2 D3) C. ev1 : step (ss (ss zz)) (ss (ss zz)) = evs (evs ev_z).
term : type.

abs : (term -> term) -> term.
apply : term -> term -> term.
size : term -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).

sl : ({y : term} size y (s o) -> size (F y) N) -> size (abs F) (s N).
ex : size (abs ([y] apply y y)) (s (s (s o))) = sl ([y] [k] sa k k).
d : size (abs ([y] y)) (s (s o)) = sl ([y] [k] k).
d2 : size (abs ([y] abs ([w] y))) (s (s (s o))) = sl ([y] [k] sl ([w] [g] k)).
