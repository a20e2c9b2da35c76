nat : type.
z : nat.
s : nat -> nat.
two : nat = s z.
two2 : nat = s z.
add : nat -> nat = [w] s (s w).
inc : nat -> nat = [y] s y.
id : nat -> nat -> type.
rf : {m : nat} id m m.
q : id two2 (s z) = rf (s z). pred : nat -> type.
pp : pred (s two2).
pd : pred (s two2) = pp.
