%% random signature, 19 declarations
nat : type.
nz : nat.
suc : nat -> nat.
one : nat = suc (suc (suc (suc nz))).
dbl : nat -> nat = [v] suc (suc v).
stream : cotype.   %% comment
cons : nat -> stream -> stream.
b : stream = zeros.
zeros : stream = cons (suc (suc nz)) (cons nz evens).
evens : stream = cons (suc nz) zeros2.

zeros2 : stream = cons (suc (suc nz)) (cons nz b).   %% comment
st : stream = odds.
odds : stream = cons (suc nz) a.
a : stream = cons (suc nz) ones.
ones : stream = cons (suc (suc nz)) (cons (suc nz) st).
count : nat -> stream = [n] cons n (count (suc n)). from0 : stream = count one. wrap : stream -> stream = [x] cons nz x.

loop : stream = wrap loop.
