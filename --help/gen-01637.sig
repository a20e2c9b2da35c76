peano : type.
o : peano. ns : peano -> peano.
exp : type. zz : exp. ss : exp -> exp.
ev : exp -> exp -> type.
ev_z : ev zz zz. ev/s : ev E V -> ev (ss E) (ss V).
prog : type.
done : prog.
op : exp -> prog -> prog.
conc : prog -> prog -> prog -> type.
apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3).   %% comment
comp : {a : exp} {v : exp} ev a v -> prog -> type.

ccz : comp _ _ ev_z (op zz done).
comp_s : conc C1 (op zz done) C -> comp _ _ D1 C1 -> comp _ _ (ev/s D1) C.   %% comment
t1 : exp -> exp.

ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : conc C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev/t1 D1) C.
ev1 : ev (ss zz) (ss zz) = ev/s ev_z.
tm : type.
abs : (tm -> tm) -> tm.
ap : tm -> tm -> tm. size : tm -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1). sz/l : ({y : tm} size y (ns o) -> size (F y) N) -> size (abs F) (ns N).
ex : size (abs ([v] abs ([w] v))) (ns (ns (ns o))) = sz/l ([v] [h] sz/l ([w] [g] h)).
d : size (abs ([v] abs ([w] v))) (ns (ns o)) = sz/l ([v] [h] sz/l ([w] [g] h)).
sz1 : size (abs ([y] ap (abs ([q] q)) y)) (ns (ns (ns (ns o)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
beta : tm -> tm -> type.
beta/b : beta (ap (abs F) E) (F E).
rd : beta (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.
color : type.
leaf : color -> color.
tt : color -> color.
tree :: type.
tt2 : peano -> color -> tree. tt3 : peano -> tree -> tree.
k : peano -> color -> tree = [y] [x] leaf (leaf (leaf (tt x))).
g : peano -> peano = [a] ns (ns (ns (ns a))).
h : tree -> peano = [x] o.
