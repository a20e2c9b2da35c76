nat : type. zero : nat. suc : nat -> nat.
e : type.
zz : e.
ss : e -> e.
eval : e -> e -> type.
ev_z : eval zz zz.
evs : eval E V -> eval (ss E) (ss V).
instr : type.
done : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
app_nil : app done C C.
app_op : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
cc : eval E V -> instr -> type.   %% comment
ccz : cc ev_z (ins zz done).
cc/s : app C1 (ins zz done) C -> cc D1 C1 -> cc (evs D1) C.
f1 : e -> e.
ev_f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
cc/f1 : app C1 done C -> cc D1 C1 -> cc (ev_f1 D1) C.
run : eval zz zz = ev_z.
eq : nat -> nat -> type.
refl : eq N N.

q : eq (suc (suc zero)) (suc (suc zero)) = refl.   %% comment
eq1 : eq (suc zero) (suc zero) = refl.

e2 : eq (suc (suc zero)) (suc (suc zero)) = refl. g : nat -> nat -> nat = [a] [b] b.
h : nat -> nat = [y] g zero zero.
f : nat -> nat -> nat = [b] [b] h zero.
k : nat -> nat = [b] zero.
