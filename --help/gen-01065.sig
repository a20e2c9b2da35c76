nat : type.
zero : nat.
s : nat -> nat.
add : nat -> nat = [x] s (s x).
f : nat -> nat = [y] s (s (s (add y))).
str : cotype. sc : nat -> str -> str.
st : str = sc zero (sc (s zero) zeros).
zeros : str = sc (s zero) (sc zero st).
tag : nat -> type.
mk : {n} tag n.
holds : {y} tag y -> type.
ok1 : holds (s (s (s (s zero)))) (mk (s (s (s zero)))).
tree : type.
leaf : tree.
red : tree.
node : nat -> tree. unit : type.
leaf2 : nat -> unit -> unit. red2 : unit.
f2 : tree = red. k : tree -> unit = [a] red2.
impl : nat -> type.
wd : impl N = wd.   %% comment
