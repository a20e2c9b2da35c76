%% random signature, 18 declarations
nat : type.
o : nat.
suc : nat -> nat.
m : nat = suc o.
add : nat -> nat = [x] suc (suc x).
f : nat -> nat = [y] suc (suc (add y)). sum : nat -> nat -> nat -> type.

pz : sum o N N.
sum/s : sum M N P -> sum (suc M) N (suc P).

one+one : sum o (suc (suc (suc o))) (suc (suc (suc o))) = sum/s pz.
d : sum (suc m) o (suc m) = sum/s (sum/s pz).
pf : sum o o o = pz.
twice : nat -> nat -> type.
twice/i : sum N N M -> twice N M.
d2 : twice (suc o) (suc m) = twice/i (sum/s pz).
unit : type.
ff : unit -> unit.
h : unit -> nat = [a] suc o.   %% comment
