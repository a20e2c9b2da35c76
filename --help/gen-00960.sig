nat : type.
zero : nat.
suc : nat -> nat.
str : cotype.
sc : nat -> str -> str.
a : str = zeros.
zeros : str = sc zero a.   %% comment
b : str = sc (suc zero) b.
odds : str = sc (suc zero) odds.
wrap : str -> str = [w] sc zero w.
hh : str = wrap hh. def : nat -> nat = [w] w.
def2 : nat -> nat = [x] suc (suc (def zero)).
def3 : nat = def zero.   %% comment
h : nat -> nat = [y] suc zero.
