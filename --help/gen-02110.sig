nat : type.
o : nat.
s : nat -> nat.
pl : nat -> nat -> nat -> type.
pl/z : {y : nat} pl o y y.
ps : {m : nat} {n : nat} {p : nat} pl m n p -> pl (s m) n (s p).
one+one : pl (s (s (s o))) (s (s (s o))) (s (s (s (s (s (s o)))))) = ps _ _ _ (ps (s o) (s (s (s o))) (s (s (s (s o)))) (ps _ _ _ (pl/z _))).
sum : pl (s (s (s o))) (s (s (s o))) (s (s (s (s (s (s o)))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pl/z (s (s (s o)))))).
pf : pl (s (s o)) o (s (s o)) = ps _ _ _ (ps _ _ _ (pl/z _)).
double : nat -> nat -> type.
twice/i : pl N N Mx -> double N Mx.
d2 : double o o = twice/i (pl/z _).
def : nat -> nat -> nat = [b] [a] s b.   %% comment
f : nat = s o.
h : nat = o.
