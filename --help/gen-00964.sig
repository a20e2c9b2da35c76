nat : type. zero : nat.
s : nat -> nat.   %% comment
two : nat = s zero.
three : nat = s (s (s zero)).
m : nat = zero.
colist : cotype.
scons : nat -> colist -> colist.
odds : colist = zeros.
zeros : colist = scons (s (s zero)) odds.
