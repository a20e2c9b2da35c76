nat : type.
o : nat.
s : nat -> nat.

list : nat -> type.
nil : list o. vc : {n} nat -> list n -> list (s n).
xs : list o = nil.
ys : list (s o) = vc o (s (s o)) nil.
same : list N -> list N -> type.   %% comment
same/refl : same V V.
eq1 : same (vc o (s (s o)) nil) (vc o (s (s o)) nil) = same/refl.
grow : {m : nat} list m -> list (s m) = [m] [w] vc _ (s o) w. gv : list (s o) = grow o nil.
