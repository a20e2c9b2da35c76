nat : type.

o : nat.
suc : nat -> nat.
one : nat = suc (suc (suc o)).   %% comment
add : nat -> nat = [x] suc x.
inc : nat -> nat = [w] suc (suc (suc (add w))). vect : nat -> type.
vnil : vect o.
vcons : nat -> vect N2 -> vect (suc N2).
ys : vect (suc o) = vcons (suc o) vnil.
w : vect o = vnil.
app : vect M -> vect N' -> vect P -> type.
app/nil : app vnil V V.
cat/c : app V W U -> app (vcons X V) W (vcons X U).
ap : app (vcons o vnil) vnil (vcons o vnil) = cat/c app/nil.
stream : cotype.
cons : nat -> stream -> stream.
ones : stream = cons o ones.
pre : stream -> stream = [a] cons o a.
hh : stream = pre hh.
