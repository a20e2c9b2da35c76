nat : type.
o : nat. succ : nat -> nat.
add : nat -> nat = [a] succ (succ a).
add2 : nat -> nat = [v] succ (succ (succ (add v))). list : nat -> type. vnil : list o. vc : nat -> list N -> list (succ N).
w : list (succ (succ (succ o))) = vc o (vc (succ (succ o)) (vc (succ o) vnil)).
v : list (succ o) = vc (succ o) vnil.
same : list N -> list N -> type.
er : {n : nat} {x1} same x1 x1.
eq1 : same vnil vnil = er _ _.
colist : cotype.
cons : nat -> colist -> colist.
st : colist = cons o st.
odds : colist = cons o ones.
ones : colist = cons (succ o) ones2.
ones2 : colist = cons (succ (succ o)) odds.   %% comment
b : colist = cons o (cons o a).
a : colist = b.
iter : nat -> colist = [n] iter (succ n).

pre : colist -> colist = [y] cons o y.
loop : colist = pre loop.   %% comment
id : nat -> nat -> type.
id/refl : {m : nat} id m m.
q : id (succ (succ o)) (succ (succ o)) = id/refl _.
