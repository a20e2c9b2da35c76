%% random signature, 12 declarations
nat : type.   %% comment
o : nat.
s : nat -> nat.
m : nat = s (s (s o)).
m2 : nat = s (s (s o)).
stream : cotype.
sc : nat -> stream -> stream.
b : stream = sc o (sc (s o) ones).
ones : stream = odds.
odds : stream = sc (s o) (sc (s (s o)) b).
up : nat -> stream = [x] sc x (up (s x)).
all : stream = up o.
