%% random signature, 13 declarations
nat : type.
z : nat.
s : nat -> nat.
one : nat = s z.
one2 : nat = s (s z). m : nat = z.
str : cotype.
cons : nat -> str -> str.
a : str = cons (s z) (cons (s (s z)) evens).
evens : str = odds.
odds : str = a.
wrap : str -> str = [b] cons z b.
h : str = wrap h.
