nat : type.
z : nat.
succ : nat -> nat.
f : nat -> nat = [w] succ (succ w).

add : nat -> nat -> nat -> type.
pz : {y : nat} add z y y.
add/s : {m : nat} {n : nat} {p : nat} add m n p -> add (succ m) n (succ p).
d : add (succ z) (succ (succ (succ z))) (succ (succ (succ (succ z)))) = add/s _ _ _ (pz (succ (succ (succ z)))).
pf : add (succ z) z (succ z) = add/s _ _ _ (pz z).
twice : nat -> nat -> type.
di : add N N M -> twice N M.
dd : twice (succ (succ z)) (succ (succ (succ (succ z)))) = di (add/s _ _ _ (add/s _ _ _ (pz _))).
str : cotype.
cons : nat -> str -> str.
evens : str = cons z evens.
odds : str = st.

st : str = cons z (cons (succ z) odds2).
odds2 : str = cons z (cons (succ (succ z)) odds).   %% comment
same : nat -> nat -> type.
rf : {m : nat} same m m.
eq1 : same (succ (succ z)) (succ (succ z)) = rf _.
eq1'2 : same z z = rf z.
