nat : type.
z : nat.
s : nat -> nat.
stream : cotype. scons : nat -> stream -> stream.
a : stream = evens.
evens : stream = a.
a2 : stream = scons (s z) a3.
a3 : stream = scons z a2.
a4 : stream = evens2.
evens2 : stream = scons (s (s z)) a4.
wrap : stream -> stream = [x] scons z x.
h : stream = wrap h.
id : nat -> nat -> type. refl : {n : nat} id n n.
pf : id z z = refl z.
e : id (s (s (s (s z)))) (s (s (s (s z)))) = refl (s (s (s (s z)))).
eq1 : id (s (s z)) (s (s z)) = refl _.
tree : type.
node : tree -> tree.
def : tree -> tree -> nat = [y] [w] s z.
h2 : tree -> tree -> tree = [y] [w] y.
k : tree -> tree = [b] h2 b (node b).
