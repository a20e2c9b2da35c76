nat : type.
o : nat.
s : nat -> nat.
vect : nat -> type.
vn : vect o.
vcons : nat -> vect N -> vect (s N).
ys : vect (s (s (s o))) = vcons (s o) (vcons (s o) (vcons (s o) vn)).
append : {i : nat} {n : nat} {p : nat} vect i -> vect n -> vect p -> type.
an : append _ _ _ vn V V.
cat/c : append _ _ _ V W U -> append _ _ _ (vcons X V) W (vcons X U).
ap : append _ _ _ (vcons o vn) vn (vcons o vn) = cat/c an.

e : type.
zz : e.
ss : e -> e.
eval : e -> e -> type.
evz : eval zz zz.
eval/s : eval E V -> eval (ss E) (ss V).
instr : type.
cnil : instr.
ins : e -> instr -> instr.
app : instr -> instr -> instr -> type.
apn : app cnil C C.
apo : app C1 C2 C3 -> app (ins E C1) C2 (ins E C3).
compile : eval E V -> instr -> type.
compile/z : compile evz (ins zz cnil).
comp_s : app C1 (ins zz cnil) C -> compile D1 C1 -> compile (eval/s D1) C. op1 : e -> e.
eval/op1 : eval E1 V1 -> eval (op1 E1) (op1 V1).
compile/op1 : app C1 cnil C -> compile D1 C1 -> compile (eval/op1 D1) C.
op2 : e -> e -> e.   %% comment
ev_op2 : eval E1 V1 -> eval E2 V2 -> eval (op2 E1 E2) (op2 V1 V2).
comp_op2 : app C1 C2 C -> compile D2 C2 -> compile D1 C1 -> compile (ev_op2 D1 D2) C.
run : eval (ss (ss zz)) (ss (ss zz)) = eval/s (eval/s evz).
id : nat -> nat -> type.
refl : {m : nat} id m m.
eq1 : id o o = refl o.   %% comment
