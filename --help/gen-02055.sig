num : type.

z : num.
suc : num -> num.
seq : cotype.
cons : num -> seq -> seq.
a : seq = b.
b : seq = evens. evens : seq = cons (suc (suc z)) (cons z a).
up : num -> seq = [x] up (suc x).   %% comment
pre : seq -> seq = [w] cons z w.
h : seq = pre h.
bool : type.
node : bool. leaf : bool. h2 : bool -> bool -> bool = [x] [x] x. h3 : bool -> bool -> num = [y] [w] z.
k : bool -> num = [w] z.
g : bool = leaf.

k : bool -> num = [w] z.
