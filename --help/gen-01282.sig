num : type.
z : num. suc : num -> num.
c : num = suc (suc z).
one : num = suc (suc c). add : num -> num = [b] suc b.
plus2 : num -> num = [b] suc (suc b).
seq : cotype.

sc : num -> seq -> seq.
b : seq = zeros.
zeros : seq = sc z b.
e : type.
zz : e.
es : e -> e.
ev : e -> e -> type. ev/z : ev zz zz.
ev_s : ev E V -> ev (es E) (es V).
instr : type.
done : instr. ins : e -> instr -> instr.
cat : instr -> instr -> instr -> type.
cat/n : cat done C C.   %% comment
cat_op : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
comp : ev E V -> instr -> type.
ccz : comp ev/z (ins zz done).
comp/s : cat C1 (ins zz done) C -> comp D1 C1 -> comp (ev_s D1) C. t1 : e -> e.
ev_t1 : ev E1 V1 -> ev (t1 E1) (t1 V1).
comp/t1 : cat C1 done C -> comp D1 C1 -> comp (ev_t1 D1) C.
run : ev zz zz = ev/z.
cd : comp ev/z (ins zz done) = ccz.
exp : type.
abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
sz : exp -> num -> type. sz/ap : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sl : ({y : exp} sz y (suc z) -> sz (F y) N) -> sz (abs F) (suc N).
term1 : exp = abs ([v] abs ([w] v)).
d : sz term1 (suc (suc (suc z))) = sl ([v] [k] sl ([w] [g] k)).
