nat : type.
o : nat.
succ : nat -> nat.
stream : cotype.
scons : nat -> stream -> stream.
odds : stream = scons (succ (succ o)) evens.
evens : stream = st. st : stream = odds.
odds2 : stream = scons (succ o) st2.

st2 : stream = ones. ones : stream = odds2.
tl : stream -> stream = [x] scons o x.
hh : stream = tl hh.
