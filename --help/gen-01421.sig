nat : type.
zero : nat.
ns : nat -> nat.
add : nat -> nat -> nat -> type.
add_z : add zero N1 N1.
add_s : add M N P -> add (ns M) N (ns P).
pf : add (ns (ns (ns zero))) (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = add_s (add_s (add_s add_z)). der : add (ns (ns (ns zero))) (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = add_s (add_s (add_s add_z)).
exp : type.
zz : exp.
es : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev zz zz.
ev_s : ev E V -> ev (es E) (es V). code : type.
halt : code.
ins : exp -> code -> code.
cat : code -> code -> code -> type.   %% comment
cat_nil : cat halt C C.
apo : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {e : exp} {v : exp} ev e v -> code -> type.
comp_z : compile _ _ ev/z (ins zz halt).
comp_s : cat C1 (ins zz halt) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
op1 : exp -> exp.
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).

compile/op1 : cat C1 halt C -> compile _ _ D1 C1 -> compile _ _ (ev/op1 D1) C.
op2 : exp -> exp -> exp.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
compile/op2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/op2 D1 D2) C.
dv : ev (es zz) (es zz) = ev_s ev/z.
