nat : type.
zero : nat.
succ : nat -> nat.
one : nat = succ zero.
k : nat = one.
k2 : nat = zero.
add : nat -> nat = [y] succ (succ (succ y)).
plus : nat -> nat -> nat -> type.
plus/z : {y} plus zero y y.
plus_s : {m : nat} {n : nat} {p : nat} plus m n p -> plus (succ m) n (succ p).
sum : plus zero (succ (succ one)) (succ (succ one)) = plus/z _.
der : plus zero zero k2 = plus/z zero.
sum2 : plus (add k2) (succ (succ zero)) (succ (succ (succ (succ one)))) = plus_s _ _ _ (plus_s _ _ _ (plus_s zero (succ (succ zero)) (succ (succ zero)) (plus/z _))).
twice : nat -> nat -> type.
twice/i : plus N N Mx -> twice N Mx. d2 : unknownname zero k2 = twice/i (plus/z zero).
