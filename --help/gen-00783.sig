nat : type.
o : nat.
succ : nat -> nat.
pl : nat -> nat -> nat -> type.
pl_z : pl o N N.
ps : pl M N P -> pl (succ M) N (succ P). der : pl o (succ (succ (succ o))) (succ (succ (succ o))) = pl_z o.
one+one : pl (succ (succ o)) (succ (succ (succ o))) (succ (succ (succ (succ (succ o))))) = ps (ps pl_z).
pf : pl o (succ (succ o)) (succ (succ o)) = pl_z.
list : nat -> type.
nil : list o.
vcons : nat -> list N' -> list (succ N').
w : list (succ (succ o)) = vcons o (vcons o nil). v : list (succ o) = vcons (succ o) nil.
same : {m : nat} list m -> list m -> type.
eqv/r : {n : nat} {y1} same n y1 y1.
eq1 : same _ nil nil = eqv/r _ _.

grow : {m : nat} list m -> list (succ m) = [m] [x1] vcons o x1.
pushed : list (succ (succ o)) = grow (succ o) (vcons (succ o) nil). mark : nat -> type.
lbl : {n} mark n.
chk : {y} mark y -> type.
hd : chk _ (lbl (succ (succ (succ o)))).
