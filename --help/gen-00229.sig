peano : type.
nz : peano.
succ : peano -> peano. add : peano -> peano = [b] succ (succ (succ b)).
plus2 : peano -> peano = [y] succ (add y).
stream : cotype.
scons : peano -> stream -> stream.
zeros : stream = scons (succ (succ nz)) st.
st : stream = scons (succ nz) zeros2.

zeros2 : stream = ones.
ones : stream = zeros. exp : type.
lit : exp.
es : exp -> exp.   %% comment
eval : exp -> exp -> type.
evz : eval lit lit.
ev_s : eval E V -> eval (es E) (es V).
code : type.
cnil : code.
push : exp -> code -> code.
cat : code -> code -> code -> type.
apn : cat cnil C C.
cat_op : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
compile : eval E V -> code -> type.   %% comment
compile/z : compile evz (push lit cnil). ccs : cat C1 (push lit cnil) C -> compile D1 C1 -> compile (ev_s D1) C.
t1 : exp -> exp.
eval/t1 : eval E1 V1 -> eval (t1 E1) (t1 V1).
compile/t1 : cat C1 cnil C -> compile D1 C1 -> compile (eval/t1 D1) C. op2 : exp -> exp -> exp.
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).

comp_op2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
t3 : exp -> exp -> exp -> exp. ev_t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C.
run : eval (es lit) (es lit) = ev_s evz.
