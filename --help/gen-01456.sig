%% random signature, 35 declarations
num : type.
o : num.

ns : num -> num.
pl : num -> num -> num -> type.
pl/z : pl o N N. ps : pl M N P -> pl (ns M) N (ns P).
pf : pl (ns (ns o)) (ns (ns o)) (ns (ns (ns (ns o)))) = ps (ps pl/z).
pf2 : pl (ns o) (ns (ns o)) (ns (ns (ns o))) = ps pl/z.
sum : pl (ns (ns (ns o))) (ns (ns (ns o))) (ns (ns (ns (ns (ns (ns o)))))) = ps (ps (ps pl/z)). e : type.
zz : e.
ss : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz.
evs : eval E V -> eval (ss E) (ss V).
prog : type. cnil : prog.

push : e -> prog -> prog. app : prog -> prog -> prog -> type.
apn : app cnil C C.

app_op : app C1 C2 C3 -> app (push E C1) C2 (push E C3).
compile : eval E V -> prog -> type.
compile/z : compile ev_z (push zz cnil).
comp_s : app C1 (push zz cnil) C -> compile D1 C1 -> compile (evs D1) C.
op1 : e -> e.   %% comment
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : app C1 cnil C -> compile D1 C1 -> compile (ev_op1 D1) C.
t2 : e -> e -> e.

ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
compile/t2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_t2 D1 D2) C.
ev1 : eval (ss zz) (ss zz) = evs ev_z.
def : num -> num -> num = [b] [w] b.
f : num -> num = [y] o.
h : num -> num -> num = [a] [b] o.

g : num = o.
