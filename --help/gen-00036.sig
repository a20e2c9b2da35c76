%% random signature, 24 declarations
nat : type.
zero : nat.
suc : nat -> nat.
plus : nat -> nat -> nat -> type. plus/z : {y : nat} plus zero y y.
ps : {m : nat} {n : nat} {p : nat} plus m n p -> plus (suc m) n (suc p).
d : plus zero (suc zero) (suc zero) = plus/z _.   %% comment
one+one : plus (suc (suc (suc zero))) (suc (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (plus/z (suc (suc (suc zero)))))). twice : nat -> nat -> type.
di : plus N N M1 -> twice N M1.
d2 : twice (suc zero) (suc (suc zero)) = di (ps _ _ _ (plus/z (suc zero))).

vec : nat -> type.
vn : vec zero.
vcons : nat -> vec N -> vec (suc N).   %% comment
w : vec (suc (suc (suc zero))) = vcons zero (vcons (suc zero) (vcons (suc zero) vn)).
push : {m : nat} vec m -> vec (suc m) = [m] [v] vcons (suc zero) v.
p1 : vec (suc zero) = push zero vn.
term : type.   %% comment
fn : (term -> term) -> term.   %% comment
ap : term -> term -> term.

sz : term -> nat -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (ap E1 E2) (suc N1).
sz/lam : ({x} sz x (suc zero) -> sz (F x) N) -> sz (fn F) (suc N).
sz1 : sz (fn ([y] ap y y)) (suc (suc (suc zero))) = sz/lam ([y] [h] sz/a h h).
