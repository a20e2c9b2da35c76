%% random signature, 18 declarations
nat : type.
z : nat.
s : nat -> nat.
three : nat = s z. two : nat = s three.
f : nat -> nat = [w] s (s (s w)).
pl : nat -> nat -> nat -> type.
pz : {n} pl z n n.
pl_s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (s m) n (s p).
sum : pl z two (s (s z)) = pz (s (s z)).
dbl : nat -> nat -> type.
di : pl N N M -> dbl N M.
db : dbl (f z) (s (s (s (s two)))) = di (pl_s _ _ _ (pl_s _ _ _ (pl_s _ _ _ (pz _)))). stream : cotype.
cons : nat -> stream -> stream.
a : stream = zeros.
zeros : stream = cons (s (s z)) odds.   %% comment
odds : stream = cons z a.
