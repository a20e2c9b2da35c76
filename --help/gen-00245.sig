nat : type.
o : nat.
suc : nat -> nat.
colist : cotype.
sc : nat -> colist -> colist.
ones : colist = a.
a : colist = sc (suc (suc o)) ones.
tl : colist -> colist = [b] sc o b.
hh : colist = tl hh.
srt : nat -> type -> type.
