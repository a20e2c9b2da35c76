%% random signature, 47 declarations
num : type.
zero : num.
suc : num -> num.
one : num = suc (suc (suc zero)).
three : num = suc (suc (suc (suc zero))).   %% comment
one2 : num = zero.
f : num -> num = [x] suc (suc x).
vec : num -> type.
vnil : vec zero.
vc : {n : num} num -> vec n -> vec (suc n).
ys : vec (suc one2) = vc zero one2 vnil.
w : vec zero = vnil.
app : vec M -> vec N -> vec P -> type.
an : app vnil V V.
cat/c : app V W U -> app (vc _ X V) W (vc _ X U).
ap : app (vc _ (suc zero) (vc _ zero vnil)) vnil (vc _ (suc zero) (vc _ zero vnil)) = cat/c (cat/c an).
eql : {m : num} vec m -> vec m -> type.
er : eql _ V V.
e : eql _ (vc _ zero vnil) (vc _ zero vnil) = er.
pad : {n : num} vec n -> vec (suc n) = [n] [v] vc _ (suc one2) v.
gv : vec (suc (suc one2)) = pad (suc zero) (vc zero (suc (suc zero)) vnil).
colist : cotype. scons : num -> colist -> colist.
odds : colist = evens.

evens : colist = scons zero (scons (suc (suc one2)) odds).
tm : type.
ez : tm. es : tm -> tm.
ev : tm -> tm -> type.
ev/z : ev ez ez.
evs : ev E V -> ev (es E) (es V).
prog : type.
done : prog.
op : tm -> prog -> prog.
cat : prog -> prog -> prog -> type.
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : ev E V -> prog -> type.
comp/z : comp ev/z (op ez done).
comp/s : cat C1 (op ez done) C -> comp D1 C1 -> comp (evs D1) C. t1 : tm -> tm. ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : cat C1 done C -> comp D1 C1 -> comp (ev/t1 D1) C.
op2 : tm -> tm -> tm.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
run : ev (es ez) (es ez) = evs ev/z.
