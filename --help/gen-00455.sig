nat : type. o : nat.
succ : nat -> nat.
two : nat = succ (succ (succ o)).
k : nat = o.
two2 : nat = succ o.
dbl : nat -> nat = [b] succ b.
dbl2 : nat -> nat = [v] succ (succ (succ (dbl v))).
list : nat -> type.
vnil : list o.
vcons : nat -> list N2 -> list (succ N2).
ys : list (succ o) = vcons (succ k) vnil.
xs : list o = vnil.
app : list M -> list N -> list P' -> type.
cat/n : app vnil V V.
app/cons : app V W U -> app (vcons X V) W (vcons X U).
ap : app (vcons (succ (succ o)) vnil) vnil (vcons (succ (succ o)) vnil) = app/cons cat/n.

same : {n : nat} list n -> list n -> type.
eqv/r : same _ V V.
eq1 : same o vnil vnil = eqv/r.
push : {n : nat} list n -> list (succ n) = [n] [w] vcons (succ o) w.
p1 : list (succ o) = push o vnil.
stream : cotype.
cons : nat -> stream -> stream.
ones : stream = cons (succ two2) (cons o zeros).
zeros : stream = st.
st : stream = ones.
st2 : stream = cons (dbl (succ o)) (cons (succ o) st2).
a : stream = cons k a2.
a2 : stream = a.
iter : nat -> stream = [n] cons n (iter (succ n)).
pre : stream -> stream = [v] cons o v.
loop : stream = pre loop.
