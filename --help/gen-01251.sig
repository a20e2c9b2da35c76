peano : type.
zero : peano.
succ : peano -> peano.

k : peano = zero. three : peano = k.
c : peano = zero.
f : peano -> peano = [a] succ (succ (succ a)).
plus : peano -> peano -> peano -> type.
plus/z : plus zero Nx Nx.
plus_s : plus M N Px -> plus (succ M) N (succ Px).
der : plus (succ (succ c)) (succ (succ three)) (succ (succ (succ (succ zero)))) = plus_s (plus_s plus/z).
one+one : plus (succ (succ three)) (f zero) (succ (succ (succ (succ (succ c))))) = plus_s (plus_s plus/z).
dbl : peano -> peano -> type.
twice/i : plus N N M' -> dbl N M'.
db : dbl (succ (succ (succ zero))) (succ (succ (succ (succ (succ (succ zero)))))) = twice/i (plus_s (plus_s (plus_s plus/z))).   %% comment
exp : type.
zz : exp.
inc : exp -> exp.   %% comment
step : exp -> exp -> type. step/z : step zz zz.
ev_s : step E V -> step (inc E) (inc V).
instr : type.   %% comment
done : instr.
ins : exp -> instr -> instr. cat : instr -> instr -> instr -> type.
cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {e : exp} {v : exp} step e v -> instr -> type.
compile/z : compile _ _ step/z (ins zz done).
comp_s : cat C1 (ins zz done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
t1 : exp -> exp.
ev_t1 : step E1 V1 -> step (t1 E1) (t1 V1).
comp_t1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_t1 D1) C.
t2 : exp -> exp -> exp.
ev_t2 : step E1 V1 -> step E2 V2 -> step (t2 E1 E2) (t2 V1 V2).

comp_t2 : cat C1 C2 C -> compile _ _ D2 C2 -> compile _ _ D1 C1 -> compile _ _ (ev_t2 D1 D2) C.
run : step zz zz = step/z.
id : peano -> peano -> type.
rf : id N N.
pf : id (f k) (succ (succ (succ zero))) = rf.
pf2 : id (succ k) (succ k) = rf.   %% comment
pred : peano -> type. pc : pred (succ (succ zero)). isd : pred (succ (succ three)) = pc. 