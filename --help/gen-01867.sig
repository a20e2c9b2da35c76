nat : type.
z : nat.
suc : nat -> nat.

three : nat = suc (suc (suc z)).
two : nat = z.
c : nat = suc two.
id : nat -> nat -> type.   %% comment
rf : id N N.
pf : id (suc two) c = rf.
eq1 : id (suc (suc two)) (suc (suc (suc z))) = rf.
q : id (suc (suc two)) (suc (suc z)) = rf.
def : nat = suc z.
h : nat -> nat -> nat = [b] [y] def.
many : nat z.
