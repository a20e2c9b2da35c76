peano : type.
z : peano.
suc : peano -> peano. c : peano = suc (suc z).   %% comment
one : peano = suc (suc c).
three : peano = suc (suc c).
f : peano -> peano = [b] suc (suc b).
list : peano -> type. vn : list z.
vc : {m : peano} peano -> list m -> list (suc m).
w : list (suc c) = vc (suc z) (suc z) (vc _ z vn). e : type.
zz : e.
ss : e -> e.
ev : e -> e -> type.
ev/z : ev zz zz. ev_s : ev E V -> ev (ss E) (ss V).
code : type.
done : code. push : e -> code -> code.
conc : code -> code -> code -> type.
apn : conc done C C.
conc/o : conc C1 C2 C3 -> conc (push E C1) C2 (push E C3).
cc : ev E V -> code -> type.
ccz : cc ev/z (push zz done).
cc/s : conc C1 (push zz done) C -> cc D1 C1 -> cc (ev_s D1) C.   %% comment
f1 : e -> e.   %% comment
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 E1).
comp_f1 : conc C1 done C -> cc D1 C1 -> unknownname (ev_f1 D1) C.
ev1 : ev (ss zz) (ss zz) = ev_s ev/z. exp : type. fn : (exp -> exp) -> exp.
apply : exp -> exp -> exp.

size : exp -> peano -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sl : ({y : exp} size y (suc z) -> size (F y) N) -> size (fn F) (suc N).
ex : size (fn ([v] apply (fn ([q] q)) v)) (suc (suc (suc (suc z)))) = sl ([v] [h] size/ap (sl ([q] [g] g)) h).

idt : exp = fn ([v] apply (fn ([q] q)) v). d : size idt (suc (suc (suc (suc z)))) = sl ([v] [h] size/ap (sl ([q] [g] g)) h).
idt2 : exp = fn ([v] v).
d2 : size idt2 c = sl ([v] [h] h).
