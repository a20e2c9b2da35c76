%% random signature, 10 declarations
nat : type.

zero : nat.

succ : nat -> nat. seq : cotype.
cons : nat -> seq -> seq.
b : seq = cons (succ zero) odds.
odds : seq = cons (succ (succ zero)) (cons (succ (succ zero)) b).   %% comment
zeros : seq = cons (succ (succ zero)) zeros.
wrap : seq -> seq = [y] cons zero y.
hh : seq = wrap hh.
