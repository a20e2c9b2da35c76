num : type.
o : num.
s : num -> num. k : num = s (s o).
three : num = s o.
inc : num -> num = [y] s (s y).
add : num -> num = [a] s (s (s (inc a))).
seq : cotype.
sc : num -> seq -> seq.
odds : seq = sc k odds. same : num -> unknownname -> type. same/refl : same N N.
eq1 : same three three = same/refl.
e : same (s k) (s (s (s o))) = same/refl.
p : num -> type.
pc : p (s (s o)).
pq : p (inc o) = pc.
