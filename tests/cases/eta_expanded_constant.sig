%% A constant passed where a function is expected prints eta-expanded.
nat : type. s : nat -> nat. Q : (nat -> nat) -> type. c : Q s.
