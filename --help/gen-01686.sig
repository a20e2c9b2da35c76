%% random signature, 14 declarations
nat : type.
zero : nat.
ns : nat -> nat. plus : nat -> nat -> nat -> type.
pz : {y : nat} plus zero y y.
plus/s : {m : nat} {n : nat} {p} plus m n p -> plus (ns m) n (ns p).
d : plus (ns (ns zero)) (ns (ns zero)) (ns (ns (ns (ns zero)))) = plus/s _ _ _ (plus/s _ _ _ (pz (ns (ns zero)))).
der : plus (ns zero) (ns (ns zero)) (ns (ns (ns zero))) = plus/s _ _ _ (pz (ns (ns zero))).
dbl : nat -> nat -> type.   %% comment
di : plus N N M' -> dbl N M'.
dd : dbl (ns (ns zero)) (ns (ns (ns (ns zero)))) = di (plus/s _ _ _ (plus/s _ _ _ (pz (ns (ns zero))))).
h : nat -> nat = [b] b.
def : nat -> nat -> nat = [x] [w] x.
k : nat = h zero.
