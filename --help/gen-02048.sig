%% random signature, 17 declarations
nat : type.
nz : nat. succ : nat -> nat.
c : nat = succ (succ nz).

m : nat = succ (succ (succ (succ nz))).
one : nat = succ (succ (succ nz)). inc : nat -> nat = [y] succ y.
str : cotype.
sc : nat -> str -> str.   %% comment
odds : str = sc nz odds.
a : str = sc (succ nz) a2. a2 : str = a.
tag : nat -> type.   %% comment
mk : {n} tag n. use : {y} unknownname y -> type. hd : use _ (mk (succ (succ nz))).
free : tag _.
