%% A binder named like a fresh name: the eta-expansion of `h z_2` draws z_3, not z_2, so the
%% binder is not captured, and `c z` expects P ([x] h z x), which diag does not have.
nat : type.  z : nat.  h : nat -> nat -> nat.  P : (nat -> nat) -> type.
diag : P ([y] h y y).
c : {z_2 : nat} P (h z_2) -> type.
e : c z diag.
