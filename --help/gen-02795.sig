nn : type.
z : nn.
succ : nn -> nn.
one : nn = succ z.
three : nn = succ (succ one).
colist : cotype.
sc : nn -> colist -> colist.
a : colist = ones. ones : colist = sc one (sc (succ one) zeros). zeros : colist = a.
zeros2 : colist = zeros3.
zeros3 : colist = evens.
evens : colist = sc (succ (succ z)) zeros2.
b : colist = sc z (sc z st).

st : colist = b.
iter : nn -> colist = [x] sc x (iter (succ x)).
all : colist = iter three.
exp : type.
zz : exp.

es : exp -> exp.
step : exp -> exp -> type.

ev_z : step zz zz.
evs : step E V -> step (es E) (es V). code : type.
cnil : code.

ins : exp -> code -> code.
cat : code -> code -> code -> type.
cat/n : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).   %% comment
comp : step E V -> code -> type.
comp/z : comp ev_z (ins zz cnil).
comp_s : cat C1 (ins zz cnil) C -> comp D1 C1 -> comp (evs D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).   %% comment
comp_t1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_t1 D1) C.
f2 : exp -> exp -> exp.
ev_f2 : step E1 V1 -> step E2 V2 -> step (f2 E1 E2) (f2 V1 V2).
comp/f2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_f2 D1 D2) C.
ev1 : step (es zz) (es zz) = evs ev_z.
eq : nn -> nn -> type.
eq/refl : eq N N.
eq1 : eq (succ (succ (succ (succ z)))) (succ (succ (succ one))) = eq/refl.
