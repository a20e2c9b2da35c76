peano : type.
z : peano.
succ : peano -> peano.
c : peano = z.
f : peano -> peano = [x] succ (succ x). plus : peano -> peano -> peano -> type.
plus/z : plus z N' N'.
plus/s : plus M N P -> plus (succ M) N (succ P).
one+one : plus (succ (succ c)) (succ (succ z)) (succ (succ (succ (succ z)))) = plus/s (plus/s plus/z).
tag : peano -> type.
lbl : {x} tag x.
holds : {m} tag m -> type.
used : holds _ (lbl (succ (succ z))).
unsolved : tag _.
unit : type.   %% comment
red : peano -> unit.
mk : peano -> unit.   %% comment
ff : peano -> peano -> unit.
bool : type.
node : peano -> unit -> bool.

leaf : bool -> unit -> bool.
g : unit -> bool = [a] node (succ z) (mk (succ z)).
f2 : unit -> bool = [b] leaf (node (succ (succ z)) (red z)) (red z).
f3 : bool -> bool = [y] y.
