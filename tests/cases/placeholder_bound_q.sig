%% Two lambdas that both bind _ unify their bodies with nothing bound.
nat : type. z : nat. Q : (nat -> nat) -> type. p : Q ([_] z). q : Q ([_] z) = p.
