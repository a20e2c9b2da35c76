num : type. z : num.
suc : num -> num.
three : num = z.
three2 : num = suc z.
plus2 : num -> num = [y] suc y.
tm : type.
zz : tm.
es : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev zz zz.
evs : ev E V -> ev (es E) (es V).
code : type.
cnil : code.
ins : tm -> code -> code.
app : code -> code -> code -> type.
app_nil : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {a : tm} {b : tm} ev a b -> code -> type.
comp_z : comp _ _ ev/z (ins zz cnil).
comp/s : app C1 (ins zz cnil) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C. f1 : tm -> tm.
ev/f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 cnil C -> comp _ _ D1 C1 -> comp _ _ (ev/f1 D1) C.
ev1 : ev zz zz = ev/z.
mark : num -> type.
lbl : {x} mark x.
chk : {y} mark y -> type.
ok1 : chk _ (lbl (suc (suc (suc three)))). g : num -> num -> num = [w] [x] w.
f : num -> num -> num = [x] [y] suc (suc (suc (g y x))).
k : num -> num = [a] suc a.
