nn : type.
zero : nn.
ns : nn -> nn.
one : nn = ns (ns (ns (ns zero))).
two : nn = zero.
f : nn -> nn = [v] ns (ns (ns v)).

plus2 : nn -> nn = [w] ns (ns (f w)).
exp : type.
lit : exp.
inc : exp -> exp.
eval : exp -> exp -> type.
evz : eval lit lit.

ev_s : eval E V -> eval (inc E) (inc V).
code : type.
cnil : code. op : exp -> code -> code.
cat : code -> code -> code -> type.
cat_nil : cat cnil C C.
cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
comp : eval E V -> code -> type.
comp/z : comp evz (op lit cnil). comp_s : cat C1 (op lit cnil) C -> comp D1 C1 -> comp (ev_s D1) C.
op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp/op1 : cat C1 cnil C -> comp D1 C1 -> comp (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
comp_t2 : cat C1 C2 C -> comp D2 C2 -> comp D1 C1 -> comp (ev_t2 D1 D2) C.
op3 : exp -> exp -> exp -> exp.
eval/op3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (op3 E1 E2 E3) (op3 V3 V2 V1).
comp_op3 : cat C1 C2 A2 -> cat A2 C3 C -> comp D3 C3 -> comp D2 C2 -> comp D1 C1 -> comp (eval/op3 D1 D2 D3) C.
run : eval (inc lit) (inc lit) = ev_s evz.
eq : nn -> nn -> type.
eq/refl : eq N N.
q : eq (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = eq/refl.
bool : type. mk : bool -> bool.
k : bool -> bool -> bool = [a] [a] mk a.
impl : nn -> type.
impl2 : impl N = impl2.
