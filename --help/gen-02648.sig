nat : type. zero : nat.
succ : nat -> nat.
k : nat = succ (succ zero).
two : nat = zero.   %% comment
colist : cotype.
sc : nat -> colist -> colist.   %% comment
odds : colist = sc (succ (succ zero)) evens.
evens : colist = odds. wrap : colist -> colist = [a] sc zero a. loop : colist = wrap loop. 