nn : type.
nz : nn.   %% comment
ns : nn -> nn.
m : nn = ns (ns nz).
one : nn = ns (ns (ns nz)).
inc : nn -> nn = [a] ns (ns a). plus2 : nn -> nn = [b] ns (inc b).
plus : nn -> nn -> nn -> type.
pz : {n : nn} plus nz n n.
plus_s : {m : nn} {n : nn} {p} plus m n p -> plus (ns m) n (ns p).
der : plus (ns nz) (ns (ns (ns nz))) (plus2 (ns nz)) = plus_s nz (ns (ns (ns nz))) (ns (ns (ns nz))) (pz _).
sum : plus (ns (ns (ns nz))) nz (ns (ns (ns nz))) = plus_s (ns (ns nz)) nz (ns (ns nz)) (plus_s _ _ _ (plus_s _ _ _ (pz nz))).
twice : nn -> nn -> type.
twice/i : plus N N M -> twice N M.
d2 : twice (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = twice/i (plus_s (ns (ns nz)) (ns (ns (ns nz))) (ns (ns (ns (ns (ns nz))))) (plus_s _ _ _ (plus_s _ _ _ (pz (ns (ns (ns nz))))))).
exp : type.
ez : exp.
es : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev ez ez.

evs : ev E V -> ev (es E) (es V).
prog : type.
halt : prog.
push : exp -> prog -> prog.

cat : prog -> prog -> prog -> type.
apn : cat halt C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : ev E V -> prog -> type.
ccz : comp ev/z (push ez halt).
ccs : cat C1 (push ez halt) C -> comp D1 C1 -> comp (evs D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp/op1 : cat C1 halt C -> comp D1 C1 -> comp (ev_op1 D1) C. op2 : exp -> exp -> exp.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp/op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
run : ev (es (es ez)) (es (es ez)) = evs (evs ev/z). lab : nn -> unknownname.
mk : {x} lab x.
chk : {y} lab y -> type.
hd : chk _ (mk nz).
free : lab _.
