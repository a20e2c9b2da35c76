num : type.   %% comment
o : num.
suc : num -> num.

c : num = suc (suc (suc (suc o))).
m : num = suc (suc o). m2 : num = m.
add : num -> num = [v] suc (suc v).
dbl : num -> num = [v] suc (suc (suc v)).
exp : type.   %% comment
zz : exp.
es : exp -> exp. eval : exp -> exp -> type.
eval/z : eval zz zz.
evs : eval E V -> eval (es E) (es V).
prog : type.
done : prog.

ins : exp -> prog -> prog.   %% comment
conc : prog -> prog -> prog -> type.
conc_nil : conc done C C.
conc/o : conc C1 C2 C3 -> conc (ins E C1) C2 (ins E C3).

compile : eval E V -> prog -> type.
comp_z : compile eval/z (ins zz done).
compile/s : conc C1 (ins zz done) C -> compile D1 C1 -> compile (evs D1) C.
op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 E1). comp_op1 : conc C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C.
f2 : exp -> exp -> exp.
eval/f2 : eval E1 V1 -> eval E2 V2 -> eval (f2 E1 E2) (f2 V1 V2).

compile/f2 : conc C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (eval/f2 D1 D2) C.
f3 : exp -> exp -> exp -> exp.

eval/f3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (f3 E1 E2 E3) (f3 V3 V2 V1).
compile/f3 : conc C1 C2 A2 -> conc A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (eval/f3 D1 D2 D3) C.
run : eval (es zz) (es zz) = evs eval/z.
