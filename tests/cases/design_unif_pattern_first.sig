%% By design (README): design_unif_no_postponement with the arguments in the other order: Q F
%% solves F first, and F z is then no longer a flexible term.
nat : type. z : nat. s : nat -> nat. P : nat -> type. Q : (nat -> nat) -> type.
q : Q ([x] s x). p : P (s z).
k : {F : nat -> nat} Q F -> P (F z) -> type.
e : k _ q p.
