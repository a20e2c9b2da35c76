nat : type.
o : nat.
succ : nat -> nat.

same : nat -> nat -> type.
same/refl : {m : nat} same m m.
q : same (succ o) (succ o) = same/refl _.
eq1 : same (succ (succ (succ o))) (succ (succ (succ o))) = same/refl (succ (succ (succ o))).
color : type.
red : color -> color.
h : color -> color -> color = [b] [a] b.
g : color -> nat -> nat = [a] [b] b.
srt : nat -> type -> type.
