%% random signature, 25 declarations
nat : type. nz : nat.
succ : nat -> nat.   %% comment
two : nat = nz.

m : nat = succ nz.
one : nat = succ (succ (succ nz)).
plus2 : nat -> nat = [b] succ (succ b).

inc : nat -> nat = [a] succ (succ (plus2 a)).
plus : nat -> nat -> nat -> type. plus/z : {y} plus nz y y.
plus/s : {m : nat} {n : nat} {p : nat} plus m n p -> plus (succ m) n (succ p). one+one : plus (succ (succ nz)) (succ nz) (succ (succ m)) = plus/s (succ nz) (succ nz) (succ (succ nz)) (plus/s _ _ _ (plus/z (succ nz))).
der : plus nz (succ (succ (succ nz))) (succ (succ (succ two))) = plus/z _. sum : plus two (succ (succ nz)) (succ (succ two)) = plus/z _.
dbl : nat -> nat -> type.
di : plus N N M -> dbl N M.
dd : dbl (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ two)))))) = di (plus/s (succ (succ nz)) (succ (succ (succ nz))) (succ (succ (succ (succ (succ nz))))) (plus/s _ _ _ (plus/s _ _ _ (plus/z _)))).
eq : nat -> nat -> type.
rf : {n : nat} eq n n.
q : eq (succ (succ (succ nz))) (succ (succ (succ (succ nz)))) = rf _.
e : eq m nz = rf _.
q2 : eq m (succ nz) = rf m.
p : nat -> type.
pp : p (succ (succ two)).
pq : p (succ m) = pp.

