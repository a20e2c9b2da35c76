%% random signature, 42 declarations
peano : type.   %% comment
o : peano.
ns : peano -> peano.

m : peano = ns (ns (ns o)).
c : peano = ns (ns o).
dbl : peano -> peano = [v] ns v.
add : peano -> peano = [b] ns (ns b).   %% comment
plus : peano -> peano -> peano -> type. plus/z : {y : peano} plus o y y.   %% comment
plus/s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (ns m) n (ns p).
sum : plus (dbl o) o (ns o) = plus/s o o o (plus/z _).
one+one : plus (ns o) o (dbl o) = plus/s _ _ _ (plus/z _).   %% comment
dbl2 : peano -> peano -> type.
twice/i : plus N N M2 -> dbl2 N M2.
d2 : dbl2 m (add (ns (ns c))) = twice/i (plus/s _ _ _ (plus/s _ _ _ (plus/s _ _ _ (plus/z _)))).
e : type.
zz : e.
es : e -> e.
ev : e -> e -> type.
evz : ev zz zz.
evs : ev E V -> ev (es E) (es V).
prog : type.
done : prog.
ins : e -> prog -> prog.
app : prog -> prog -> prog -> type.

apn : app done C C.
app/o : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : {a : e} {v : e} ev a v -> prog -> type.
comp/z : comp _ _ evz (ins zz done).   %% comment
ccs : app C1 (ins zz done) C -> comp _ _ D1 C1 -> comp _ _ (evs D1) C.
f1 : e -> e.
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).
comp/f1 : app C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_f1 D1) C.
f2 : e -> e -> e.
ev/f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2). comp_f2 : app C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (ev/f2 D1 D2) C.   %% comment
run : ev zz (es zz) = evz.
lab : peano -> type.
mk : {n : peano} lab n. holds : {y} lab y -> type.

hd : holds _ (mk o). free : lab _.
