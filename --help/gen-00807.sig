num : type.
nz : num.
succ : num -> num. k : num = succ (succ (succ nz)).
add : num -> num = [a] succ a.
inc : num -> num = [a] succ (succ (add a)). sum : num -> num -> num -> type.
sum/z : {n} sum nz n n.
ps : {m : num} {n : num} {p : num} sum m n p -> sum (succ m) n (succ p).
one+one : sum (succ (succ nz)) (add (add nz)) (succ (succ (succ (succ nz)))) = ps _ _ _ (ps nz (succ (succ nz)) (succ (succ nz)) (sum/z _)).
dbl : num -> num -> type. di : sum N N M -> dbl N M.
d2 : dbl nz nz = di (sum/z _).   %% comment
e : type.
lit : e.
es : e -> e.
step : e -> e -> type.
ev_z : step lit lit.
ev_s : step E V -> step (es E) (es V).
code : type. done : code.

ins : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat done C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3). comp : {a : e} {v : e} step a v -> code -> type.
comp/z : comp _ _ ev_z (ins lit done).
comp_s : cat C1 (ins lit done) C -> comp _ _ D1 C1 -> comp _ _ (ev_s D1) C.

t1 : e -> e.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp/t1 : cat C1 done C -> comp _ _ D1 C1 -> comp _ _ (ev_t1 D1) C. f2 : e -> e -> e. step/f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp_f2 : cat C1 C2 C -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f2 D1 D2) C.
f3 : e -> e -> e -> e.
step/f3 : step E1 V1 -> step E2 V2 -> step E3 V3 -> step (f3 E1 E2 E3) (f3 V1 V2 V3).
comp/f3 : cat C1 C2 A2 -> cat A2 C3 C -> comp _ _ D3 C3 -> comp _ _ D2 C2 -> comp _ _ D1 C1 -> comp _ _ (step/f3 D1 D2 D3) C.
dv : step lit lit = ev_z.
same : num -> num -> type.
refl : {m : num} same m m.
q : same (succ (succ (succ (succ nz)))) (inc (succ nz)) = refl (succ (succ (succ (succ nz)))).
e2 : same nz nz = refl _.
pred : num -> type.
pp : pred nz.
pd : pred nz = pp.
