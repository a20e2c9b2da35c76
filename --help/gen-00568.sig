%% random signature, 21 declarations
nat : type.
z : nat. s : nat -> nat.
one : nat = s (s (s (s z))).
stream : cotype. scons : nat -> stream -> stream.
a : stream = odds.
odds : stream = scons (s z) (scons (s (s z)) ones).
ones : stream = scons (s (s z)) ones2.
ones2 : stream = scons (s z) a.
evens : stream = scons (s (s z)) a2.
a2 : stream = scons (s z) (scons (s (s z)) evens).
evens2 : stream = zeros.
zeros : stream = b.
b : stream = scons z evens2.
tl : stream -> stream = [x] scons z x.
hh : stream = tl hh.   %% comment
lab : nat -> type.
mk : {n : nat} lab n.
chk : {m} lab m -> type.

used : chk _ (mk (s z)).
