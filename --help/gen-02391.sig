%% random signature, 10 declarations
nat : type.
z : nat. s : nat -> nat.
str : cotype.
cons : nat -> str -> str.
b : str = cons (s (s z)) b.
a : str = evens.
evens : str = cons (s z) odds.
odds : str = a2.
a2 : str = a.
