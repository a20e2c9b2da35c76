nat : type.
z : nat.
s : nat -> nat.
three : nat = s z.
colist : cotype.
scons : nat -> colist -> colist.
b : colist = a.
a : colist = scons (s z) b.   %% comment
count : nat -> colist = [n] scons n (count (s n)).
