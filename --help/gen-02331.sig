nat : type.
z : nat. succ : nat -> nat.
add : nat -> nat = [b] succ (succ (succ b)).
lab : nat -> type.
tagged : {x : nat} lab x.
use : {y} lab y -> type.
used : use _ (tagged (succ z)).
free : lab _.
tree : type. mk : tree -> nat -> tree.
bool : type. tt : tree -> bool.
node : bool.
f : tree -> bool = [x] node.
h : bool = node.
k : bool = node.
