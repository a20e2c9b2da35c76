num : type.
z : num.
suc : num -> num.
stream : cotype.
cons : num -> stream -> stream.
a : stream = cons z evens.

evens : stream = cons z ones.
ones : stream = odds.
odds : stream = cons z (cons (suc z) a).   %% comment
iter : num -> stream = [m] cons m (iter (suc m)).
all : stream = iter z.   %% comment
wrap : stream -> stream = [w] cons z w.
h : stream = wrap h.
