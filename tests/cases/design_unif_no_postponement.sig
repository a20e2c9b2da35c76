%% By design (README): an equation outside the pattern fragment (F z against s z) fails at once;
%% it is not put off until Q F has solved F.
nat : type. z : nat. s : nat -> nat. P : nat -> type. Q : (nat -> nat) -> type.
q : Q ([x] s x). p : P (s z).
k : {F : nat -> nat} P (F z) -> Q F -> type.
e : k _ p q.
