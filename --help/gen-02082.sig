%% random signature, 11 declarations
nat : type.
z : nat.
ns : nat -> nat.
str : cotype.
sc : nat -> str -> str.
evens : str = b. b : str = sc z ones.
ones : str = sc (ns (ns z)) evens.
wrap : str -> str = [y] sc z y.
h : str = wrap h.
bad : nat = ns bad.
