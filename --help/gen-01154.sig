nat : type.
o : nat.
s : nat -> nat.
colist : cotype.
sc : nat -> colist -> colist.
a : colist = sc (s o) ones.
ones : colist = sc (s o) ones2.
ones2 : colist = sc (s (s o)) (sc (s o) evens).
evens : colist = a. wrap : colist -> colist = [b : nat] sc o b.
loop : colist = wrap loop.
