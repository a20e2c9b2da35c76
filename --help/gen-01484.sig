num : type. zero : num.
ns : num -> num.
three : num = zero.
k : num = zero.
add : num -> num = [v] ns (ns v).
dbl : num -> num = [x] ns (add x).
plus : num -> num -> num -> type. pz : plus zero N2 N2.
plus/s : plus M N P2 -> plus (ns M) N (ns P2).
d : plus (ns zero) (ns three) (add zero) = plus/s pz.

sum : plus (ns (ns (ns three))) (ns zero) (ns (ns (ns (ns zero)))) = plus/s (plus/s (plus/s pz)).
der : plus zero (add k) (add k) = pz. twice : num -> num -> type.
di : plus N N M -> twice N M. db : twice (ns (ns zero)) (ns (ns (ns (ns k)))) = di (plus/s (plus/s pz)).
exp : type.
zz : exp.
inc : exp -> exp.
ev : exp -> exp -> type.
evz : ev zz zz.
ev_s : ev E V -> ev (inc E) (inc V).
code : type. cnil : code.
ins : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : ev E V -> code -> type. comp/z : comp evz (ins zz cnil).
comp_s : cat C1 (ins zz cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
comp_op1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_op1 D1) C.
op2 : exp -> exp -> exp.
ev_op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_op2 D1 D2) C.
dv : ev zz zz = evz.
