nat : type.
nz : nat.   %% comment
succ : nat -> nat.
three : nat = succ (succ (succ nz)).
c : nat = nz.
f : nat -> nat = [w] succ (succ (succ w)).

f2 : nat -> nat = [v] succ (succ (succ (f v))).   %% comment
add : nat -> nat -> nat -> type.
add/z : add nz Nx Nx.
ps : add M N Px -> add (succ M) N (succ Px). one+one : add (succ (succ c)) nz (succ (succ nz)) = ps (ps add/z).
der : add (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) = ps (ps add/z).
d : add three (succ (succ c)) (succ (succ (succ (succ (succ c))))) = ps (ps (ps add/z)) nz.
twice : nat -> nat -> type.
twice/i : add N N M -> twice N M.
d2 : twice (succ nz) (succ (succ nz)) = twice/i (ps add/z).
seq : cotype.

scons : nat -> seq -> seq. evens : seq = scons (succ nz) evens.
ones : seq = scons (succ c) b.
b : seq = scons (succ (succ c)) (scons nz st).
st : seq = zeros.
zeros : seq = ones.
tl : seq -> seq = [w] scons nz w.
loop : seq = tl loop.
e : type. lit : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
instr : type.   %% comment
done : instr.
op : e -> instr -> instr.   %% comment
conc : instr -> instr -> instr -> type.
apn : conc done C C.
apo : conc C1 C2 C3 -> conc (op E C1) C2 (op E C3). cc : {a : e} {v : e} eval a v -> instr -> type.
ccz : cc _ _ evz (op lit done).
cc/s : conc C1 (op lit done) C -> cc _ _ D1 C1 -> cc _ _ (eval/s D1) C.
op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
comp_op1 : conc C1 done C -> cc _ _ D1 C1 -> cc _ _ (eval/op1 D1) C. t2 : e -> e -> e.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
cc/t2 : conc C1 C2 C -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/t2 D1 D2) C.
t3 : e -> e -> e -> e.
eval/t3 : eval E1 V1 -> eval E2 V2 -> eval E3 V3 -> eval (t3 E1 E2 E3) (t3 V1 V2 V3). comp_t3 : conc C1 C2 A2 -> conc A2 C3 C -> cc _ _ D3 C3 -> cc _ _ D2 C2 -> cc _ _ D1 C1 -> cc _ _ (eval/t3 D1 D2 D3) C.
eval/t2 : eval E1 V1 -> eval E2 V2 -> eval (t2 E1 E2) (t2 V1 V2).
run : eval (ss (ss lit)) (ss (ss lit)) = eval/s (eval/s evz).
