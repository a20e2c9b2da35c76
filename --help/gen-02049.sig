%% random signature, 20 declarations
num : type.
o : num.
s : num -> num.
three : num = s (s (s o)).
k : num = o.
dbl : num -> num = [a] s (s a).
inc : num -> num = [a] s (dbl a).
add : num -> num -> num -> type.

pz : {y : num} add o y y.
ps : {m : num} {n : num} {p : num} add m n p -> add (s m) n (s p).   %% comment
d : add three (s (s (s o))) (s (s (s (s (s (s o)))))) = ps _ _ _ (ps _ _ _ (ps _ _ _ (pz _))).
seq : cotype. cons : num -> seq -> seq.
evens : seq = cons (s (s k)) evens.
count : num -> seq = [m] cons m (count (s m)).
same : num -> num -> type.
same/refl : {m : num} same m m.
pf : same (s k) (s o) = same/refl _.
pf2 : same three three = same/refl _.
q : same k o = same/refl _.
