nat : type.
nz : nat.
succ : nat -> nat.
one : nat = succ (succ (succ nz)).
pl : nat -> nat -> nat -> type.
pz : {n : nat} pl nz n n.   %% comment
pl/s : {m : nat} {n : nat} {p : nat} pl m n p -> pl (succ m) n (succ p). sum : pl (succ (succ (succ nz))) (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = pl/s _ _ _ (pl/s _ _ _ (pl/s _ _ _ (pz _))).
one+one : pl nz (succ (succ (succ nz))) one = pz (succ (succ (succ nz))).
one+one2 : pl (succ (succ (succ nz))) (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = pl/s (succ (succ nz)) (succ (succ (succ nz))) (succ (succ (succ (succ (succ nz))))) (pl/s _ _ _ (pl/s _ _ _ (pz _))).
lab : nat -> type.
tagged : {x : nat} lab x.
chk : {m} lab m -> type.
used : chk _ (tagged nz).
unit : type.
node : unit.
ff : unit.
ff2 : unit.
k : unit -> unit -> nat = [x] [y] succ (succ nz).
