peano : type.
nz : peano.   %% comment
succ : peano -> peano.
add : peano -> peano -> peano -> type.
add_z : add nz N N.
add_s : add M N P -> add (succ M) N (succ P).
d : add nz (succ (succ nz)) (succ (succ nz)) = add_z.
one+one : add nz (succ nz) (succ nz) = add_z.
sum : add (succ (succ (succ nz))) (succ (succ nz)) (succ (succ (succ (succ (succ nz))))) = add_s (add_s (add_s add_z)).
e : type.
ez : e.

ss : e -> e.
step : e -> e -> type. evz : step ez ez.
evs : step E V -> step (ss E) (ss V).
prog : type.
cnil : prog.
op : e -> prog -> prog.
cat : prog -> prog -> prog -> type.
cat_nil : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : {a : e} {v : e} step a v -> prog -> type.

comp/z : comp _ _ evz (op ez cnil).
comp/s : cat C1 (op ez cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : cat C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C.
run : step (ss (ss ez)) (ss (ss ez)) = evs (evs evz).
