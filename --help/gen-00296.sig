nat : type.
z : nat.
s : nat -> nat.
plus : nat -> nat -> nat -> type.
pz : {n} plus z n n.
plus_s : {m : nat} {n : nat} {p : nat} plus m n p -> plus (s m) n (s p).
d : plus (s z) (s (s (s z))) (s (s (s (s z)))) = plus_s _ _ _ (pz _). sum : plus (s z) (s (s z)) (s (s (s z))) = plus_s _ _ _ (pz _).

der : plus (s (s (s z))) (s z) (s (s (s (s z)))) = plus_s _ _ _ (plus_s _ _ _ (plus_s _ _ _ (pz _))). id : nat -> nat -> type.
rf : {m : nat} id m m.
eq1 : id (s (s (s z))) (s (s (s z))) = rf _. pf : id (s (s (s z))) (s (s (s z))) = rf _.
color : type. tt : color.
red : color.
def : color = red.
def2 : color = red.
k : nat = s z. 