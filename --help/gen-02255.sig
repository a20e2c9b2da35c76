%% random signature, 7 declarations
num : type.
(zero : num.
succ : num -> num.
plus : num -> num -> num -> type.
pz : {y : num} plus zero y y.
plus_s : {m : num} {n : num} {p : num} plus m n p -> plus (succ m) n (succ p).
der : plus (succ zero) (succ (succ (succ zero))) (succ (succ (succ (succ zero)))) = plus_s _ _ _ (pz _).
