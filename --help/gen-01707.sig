peano : type.
o : peano.
succ : peano -> peano.
k : peano = succ o.
one : peano = o.
add : peano -> peano -> peano -> type.
add_z : add o N N.
ps : add M N P -> add (succ M) N (succ P).
der : add (succ (succ o)) (succ o) (succ (succ (succ o))) = ps (ps add_z).
der2 : add (succ (succ one)) (succ (succ k)) (succ (succ (succ (succ (succ one))))) = ps (ps add_z).
double : peano -> peano -> type. di : add N N M -> double N M.
d2 : double (succ (succ o)) (succ (succ (succ (succ o)))) = di (ps (ps add_z)).
str : cotype.
cons : peano -> str -> str.
b : str = b2.
b2 : str = cons (succ o) zeros.
zeros : str = cons (succ o) b.   %% comment
zeros2 : str = b3.   %% comment
b3 : str = cons (succ o) evens.
evens : str = cons one zeros2. zeros3 : str = cons (succ o) zeros4.
zeros4 : str = zeros3.
pre : str -> str = [x] cons o x.
loop : str = pre loop.
exp : type.
ez : exp.
es : exp -> exp.
ev : exp -> exp -> type.
evz : ev ez ez.
evs : ev E V -> ev (es E) (es V).
instr : type.
cnil : instr.
ins : exp -> instr -> instr.
app : instr -> instr -> instr -> type.
app/n : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : {e : exp} {v : exp} ev e v -> instr -> type.
compile/z : compile _ _ evz (ins ez cnil).
ccs : app C1 (ins ez cnil) C -> compile _ _ D1 C1 -> compile _ _ (evs D1) C.
op1 : exp -> exp.
ev_op1 : ev E1 V1 -> ev (op1 E1) (op1 V1).
compile/op1 : app C1 cnil C -> compile _ _ D1 C1 -> compile _ _ (ev_op1 D1) C.
t2 : exp -> exp -> exp.
ev/t2 : ev E1 V1 -> ev E2 V2 -> ev (t2 E1 E2) (t2 V1 V2).
comp_t2 : app C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/t2 D1 D2) C.   %% comment
t3 : exp -> exp -> exp -> exp.
ev/t3 : ev E1 V1 -> ev E2 V2 -> ev E3 V3 -> ev (t3 E1 E2 E3) (t3 V1 V2 V3).
comp_t3 : app C1 C2 A2 -> app A2 C3 C -> compile _ _ D3 C3 -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev/t3 D1 D2 D3) C.
run : ev ez ez = evz.
