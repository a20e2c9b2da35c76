num : type.
z : num.
suc : num -> num.
two : num = suc z. m : num = suc (suc z).
plus2 : num -> num = [a] suc (suc a). f : num -> num = [v] suc v.
pl : num -> num -> num -> type.
pl/z : pl z Nx Nx.
pl_s : pl M2 N P -> pl (suc M2) N (suc P).
sum : pl (suc m) z (suc (suc (suc z))) = pl_s (pl_s (pl_s pl/z)).
pf : pl (suc two) z (suc (suc z)) = pl_s (pl_s pl/z).
one+one : pl (suc (suc two)) (suc (suc z)) (suc (suc (suc (suc (suc z))))) = pl_s (pl_s (pl_s pl/z)).
e : type.
lit : e. ss : e -> e.
ev : e -> e -> type. evz : ev lit lit.
ev_s : ev E V -> ev (ss E) (ss V). prog : type.
cnil : prog.
op : e -> prog -> prog.
cat : prog -> prog -> prog -> type. cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
cc : ev E V -> prog -> type.
comp_z : cc evz (op lit cnil).
cc/s : cat C1 (op lit cnil) C -> cc D1 C1 -> cc (ev_s D1) C.

op1 : e -> e.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> cc D1 C1 -> cc (ev/op1 D1) C.
dv : ev lit lit = evz.
