nn : type.
z : nn.
ns : nn -> nn.
m : nn = ns (ns z).
three : nn = ns z.

m2 : nn = ns (ns (ns (ns z))).
inc : nn -> nn = [a] ns (ns a).
e : type.
lit : e.
es : e -> e. ev : e -> e -> type. ev_z : ev lit lit.
ev/s : ev E V -> ev (es E) (es V).
instr : type.
done : instr.
op : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
apn : cat done C C. cat/o : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : ev E V -> instr -> type.
compile/z : compile ev_z (op lit done).
compile/s : cat C1 (op lit done) C -> compile D1 C1 -> compile (ev/s D1) C.
f1 : e -> e.   %% comment
ev_f1 : ev E1 V1 -> ev (f1 E1) (f1 V1).

comp_f1 : cat C1 done C -> compile D1 C1 -> compile (ev_f1 D1) C.
op2 : e -> e -> e.
ev/op2 : ev E1 V1 -> ev E2 V2 -> ev (op2 E1 E2) (op2 V1 V2).
comp_op2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/op2 D1 D2) C.

t3 : e -> e -> e -> e.
ev_t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
compile/t3 : cat C1 C2 A2 -> cat A2 C3 C -> compile D3 C3 -> compile D2 C2 -> compile D1 C1 -> compile (ev_t3 D1 D2 D3) C. run : ev lit lit = ev_z.
exp : type. abs : (exp -> exp) -> exp.

ap : exp -> exp -> exp.
size : exp -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (ns N1).
sz/l : ({y : exp} size y (ns z) -> size (F y) N) -> size (abs F) (ns N).
sz1 : size (abs ([v] abs ([w] v))) (inc three) = sz/l ([v] [k] sz/l ([w] [g] k)).

ex : size (abs ([v] ap (abs ([q] q)) v)) (inc (ns three)) = sz/l ([v] [k] sa (sz/l ([q] [g] g)) k).
sz1'2 : size (abs ([y] y)) (ns three) = sz/l ([y] [k] k).
whnf : exp -> exp -> type.
beta/b : whnf (ap (abs F) E) (F E). rd : whnf (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = beta/b.
same : nn -> nn -> type.
rf : same N N. e2 : same (ns z) three = rf.
q : same (inc three) (ns (ns three)) = rf.
