nat : type. z : nat. s : nat -> nat.
str : cotype.   %% comment
cons : nat -> str -> str.
a : str = cons (s (s z)) a. ones : str = cons (s (s z)) (cons (s z) evens).
evens : str = evens2.
evens2 : str = cons (s (s z)) ones.
