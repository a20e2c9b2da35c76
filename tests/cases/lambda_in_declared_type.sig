%% A lambda in a declared type gets a fresh binder twice: in reconstruction and in abstraction.
nat : type. s : nat -> nat. Q : ({n : nat} nat) -> type. c : Q ([y] s y).
