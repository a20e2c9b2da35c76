nn : type. zero : nn.
suc : nn -> nn.
seq : cotype.
sc : nn -> seq -> seq.

ones : seq = sc (suc zero) (sc (suc zero) ones).
zeros : seq = sc (suc (suc zero)) st.
st : seq = zeros.
bad : nn = suc bad.
exp : type. ez : exp. inc : exp -> exp.
eval : exp -> exp -> type.

evz : eval ez ez.
evs : eval E V -> eval (inc E) (inc V).
code : type.
done : code.
op : exp -> code -> code. cat : code -> code -> code -> type.

cat/n : cat done C C.
cat_op : cat C1 C2 C3 -> cat (op E C1) C2 (op E C3).
compile : eval E V -> code -> type.
ccz : compile evz (op ez done).
ccs : cat C1 (op ez done) C -> compile D1 C1 -> compile (evs D1) C. op1 : exp -> exp.
ev_op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : cat C1 done C -> compile D1 C1 -> compile (ev_op1 D1) C.
dv : eval ez ez = evz.
exp2 : type.
fn : (exp2 -> exp2) -> exp2.
apply : exp2 -> exp2 -> exp2.
size : exp2 -> nn -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (suc N1).
sl : ({x : exp2} size x (suc zero) -> size (F x) N) -> size (fn F) (suc N).
ex : size (fn ([y] apply y y)) (suc (suc (suc zero))) = sl ([y] [h] sa h h).
term1 : exp2 = fn ([v] apply v v).
ex2 : size term1 (suc (suc (suc zero))) = sl ([v] [h] sa h h).

d : size (fn ([v] apply (fn ([q] q)) v)) (suc (suc (suc (suc zero)))) = sl ([v] [h] sa (sl ([q] [g] g)) h).
