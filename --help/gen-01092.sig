nat : type.
z : nat.
succ : nat -> nat.
k : nat = succ (succ (succ z)).
plus2 : nat -> nat = [y] succ (succ (succ y)).
v : nat -> type. vnil : v z.
cons : nat -> v N -> v (succ N).
v2 : v k = cons (succ z) (cons z (cons z vnil)).
ys : v (succ z) = cons (succ (succ z)) vnil.
cat : v M -> v N1 -> v P -> type.
an : cat vnil V V.
cat/c : cat V W U -> cat (cons X V) W (cons X U).   %% comment
cat1 : cat (cons (succ (succ z)) vnil) vnil (cons (succ (succ z)) vnil) = cat/c an.
eql : {m : nat} v m -> v m -> type.
er : eql _ V V. e : eql _ vnil vnil = er. 