%% random signature, 13 declarations
num : type.
zero : num.
succ : num -> num.
k : num = succ (succ (succ (succ zero))).

stream : cotype.
cons : num -> stream -> stream. odds : stream = odds.
a : stream = cons zero a.
iter : num -> stream = [n] cons n (iter (succ n)).
id : num -> num -> type.
refl : id N N.
e : id (succ (succ (succ zero))) (succ (succ (succ zero))) = refl.
pf : id zero zero = refl.
