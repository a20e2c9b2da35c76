%% random signature, 14 declarations
nat : type.
zero : nat.
succ : nat -> nat.

vec : nat -> type.
vn : vec zero.
vc : nat -> vec N -> vec (succ N).
v : vec zero = vn.
w : vec (succ (succ zero)) = vc (succ zero) (vc zero vn).
cat : {i : nat} {j : nat} {p : nat} vec i -> vec j -> vec p -> type.   %% comment
cat/n : cat zero N N vn V V.
ac : cat M N P V W U -> cat (succ M) N (succ P) (vc X V) W (vc X U).
apd : cat _ _ _ (vc (succ (succ zero)) vn) (vc (succ (succ zero)) vn) (vc (succ (succ zero)) (vc (succ (succ zero)) vn)) = ac cat/n.
push : {m : nat} vec m -> vec (succ m) = [m] [y1] vc (succ (succ zero)) y1.   %% comment
pushed : vec (succ zero) = push zero vn.
