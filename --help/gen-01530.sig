nat : type.
z : nat.
suc : nat -> nat.
two : nat = suc z.
m : nat = suc z.
m2 : nat = suc (suc (suc m)). add : nat -> nat = [x] suc x.
inc : nat -> nat = [x] suc x.
e : type.
lit : e.
ss : e -> e.
eval : e -> e -> type.
eval/z : eval lit lit.
eval/s : eval E V -> eval (ss E) (ss V).
code : type. halt : code.
push : e -> code -> code.
cat : code -> code -> code -> type.
apn : cat halt C C.
apo : cat C1 C2 C3 -> cat (push E C1) C2 (push E C3).
comp : eval E V -> code -> type.
ccz : comp eval/z (push lit halt).
comp_s : cat C1 (push lit halt) C -> comp D1 C1 -> comp (eval/s D1) C.
f1 : e -> e.
eval/f1 : eval E1 V1 -> eval (f1 E1) (f1 V1).
comp/f1 : cat C1 halt C -> comp D1 C1 -> comp (eval/f1 D1) C.
ev1 : eval (ss lit) (ss lit) = eval/s eval/z. same : nat -> nat -> type.
rf : same N N. eq1 : same two m = rf.
q : same (suc (suc m)) (suc (suc (suc z))) = rf.
pf : same (suc z) two = rf.
is : nat -> type. isc : is (suc (suc z)).
pd : is (suc two) = isc.
color : type.
red : color -> color.
def : nat -> color -> color = [y] [b] b.
k : nat = suc z.
