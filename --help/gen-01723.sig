nat : type.
o : nat.
succ : nat -> nat.
sum : nat -> nat -> nat -> type.
pz : sum o Nx Nx. sum/s : sum M N P1 -> sum (succ M) N (succ P1).
der : sum (succ (succ o)) (succ o) (succ (succ (succ o))) = sum/s (sum/s pz).
v : nat -> type.
nil : v o.
vc : nat -> v N -> v (succ N).
pair : v (succ (succ (succ o))) = vc (succ (succ o)) (vc (succ (succ o)) (vc o nil)).
e : type.
ez : e.

ss : e -> e.
eval : e -> e -> type.   %% comment
ev_z : eval ez ez.
ev_s : eval E V -> eval (ss E) (ss V).
instr : type.
done : instr.
ins : e -> instr -> instr. cat : instr -> instr -> instr -> type.

cat_nil : cat done C C.
cat/o : cat C1 C2 C3 -> cat (ins E C1) C2 (ins E C3).
compile : {a : e} {b : e} eval a b -> instr -> type.
comp_z : compile _ _ ev_z (ins ez done).
compile/s : cat C1 (ins ez done) C -> compile _ _ D1 C1 -> compile _ _ (ev_s D1) C.
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
compile/f1 : cat C1 done C -> compile _ _ D1 C1 -> compile _ _ (ev_f1 D1) C.
run : eval (ss (ss ez)) (ss (ss ez)) = ev_s (ev_s ev_z).
