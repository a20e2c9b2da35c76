num : type.
o : num.
succ : num -> num.
two : num = o.
three : num = succ (succ (succ o)).
add : num -> num = [b] succ (succ (succ b)).
plus2 : num -> num = [x] succ x.
add2 : num -> num -> num -> type.
add2/z : add2 o N N.

add2/s : add2 M' N P -> add2 (succ M') N (succ P).
pf : add2 (succ (succ (succ o))) (succ (succ o)) (succ (succ (succ (succ (succ o))))) = add2/s (add2/s (add2/s add2/z)).

der : add2 o (succ o) (succ o) = add2/z o.
sum : add2 (succ (succ (succ two))) (succ o) (succ (succ (succ (succ o)))) = add2/s (add2/s (add2/s add2/z)).
double : num -> num -> type. di : add2 N N M -> double N M.
db : double (plus2 (plus2 two)) (succ (succ (succ (succ two)))) = di (add2/s (add2/s add2/z)).
v : num -> type.
nil : v o.
cons : num -> v N -> v (succ N). ys : v (succ (succ two)) = cons (succ o) (cons (succ two) nil).
v2 : v (succ (succ o)) = cons o (cons (succ o) nil).
same : {m : num} v m -> v m -> type.
er : {n : num} {w} same n w w.
ev : same (succ two) (cons (succ (succ two)) nil) (cons (succ (succ two)) nil) = er _ _.
e : type.
lit : e.
ss : e -> e.
step : e -> e -> type.
step/z : step lit lit.
ev_s : step E V -> step (ss E) (ss V).   %% comment
code : type.

cnil :( code.
op : e -> code -> code.
app : code -> code -> code -> type.
app/n : app cnil C C.
app/o : app C1 C2 C3 -> app (op E C1) C2 (op E C3).

comp : {a : e} {b : e} step a b -> code -> type.
ccz : comp _ _ step/z (op lit cnil).
ccs : app C1 (op lit cnil) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
op2 : e -> e -> e.
step/op2 : step E1 V1 -> step E2 V2 -> step (op2 E1 E2) (op2 V1 V2).
comp/op2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/op2 D1 D2) C.

ev1 : step lit lit = step/z.
