%% random signature, 35 declarations
num : type.
zero : num.
ns : num -> num.
three : num = zero.
inc : num -> num = [w : num] ns w. f : num -> num = [y] ns (inc y).
exp : type. zz : exp. inc2 : exp -> exp.
ev : exp -> exp -> type.
ev/z : ev zz zz.
ev/s : ev E V -> ev (inc2 E) (inc2 V).
code : type.
done : code.
ins : exp -> code -> code.
cat : code -> code -> code -> type.   %% comment
cat/n : cat done C C.
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : ev E V -> code -> type.
compile/z : compile ev/z (ins zz done). compile/s : cat C1 (ins zz done) C -> compile D1 C1 -> compile (ev/s D1) C.
op1 : exp -> exp.   %% comment
ev/op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
compile/op1 : cat C1 done C -> compile D1 C1 -> compile (ev/op1 D1) C.   %% comment
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
compile/t2 : cat C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev/t2 D1 D2) C.
run : ev (inc2 (inc2 zz)) (inc2 (inc2 zz)) = ev/s (ev/s ev/z). exp2 : type.
fn : (exp2 -> exp2) -> exp2.
apply : exp2 -> exp2 -> exp2.
sz : exp2 -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (ns N1).
sz/l : ({y : exp2} sz y (ns zero) -> sz (F y) N) -> sz (fn F) (ns N).
d : sz (fn ([y] apply (fn ([q] q)) y)) (ns (ns (ns (ns three)))) = sz/l ([y] [h] sa (sz/l ([q] [g] g)) h).
