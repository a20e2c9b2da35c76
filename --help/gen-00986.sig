num : type.   %% comment
o : num.
succ : num -> num.
c : num = succ o.
m : num = succ (succ (succ (succ o))).
m2 : num = succ (succ c).
f : num -> num = [a] succ a.
plus2 : num -> num = [v] succ (succ v).
e : type.
ez : e.
ss : e -> e.

ev : e -> e -> type.
evz : ev ez ez. ev_s : ev E V -> ev (ss E) (ss V).
instr : type.
cnil : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
comp : ev E V -> instr -> type.
ccz : comp evz (ins ez cnil).
ccs : app C1 (ins ez cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
t1 : e -> e.
ev/t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : app C1 cnil C -> comp D1 C1 -> comp (ev/t1 D1) C.
f2 : e -> e -> e.
ev_f2 : ev E1 V1 -> ev E2 V2 -> ev (f2 E1 E2) (f2 V1 V2).
comp/f2 : app C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
dv : ev (ss ez) (ss ez) = ev_s evz.
id : num -> num -> type.
rf : id N N.
pf : id (succ o) (succ o) = rf.
q : id (succ o) (succ (succ o)) = rf.
eq1 : id (succ (succ (succ c))) (succ m2) = rf. p : num -> type.
pp : p (succ c).
isd : p (succ (succ o)) = pp.
g : num -> num -> num = [b] [b] o.
h : num = succ o.
h2 : num -> num = [w] h.

