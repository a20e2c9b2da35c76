%% random signature, 28 declarations
num : type.
z : num.
s : num -> num.
three : num = z.
m : num = s z.
sum : num -> num -> num -> type.
sum_z : sum z N N.
ps : sum M N P -> sum (s M) N (s P).
one+one : sum three (s z) (s z) = sum_z.
der : sum three (s (s (s z))) (s (s (s three))) = sum_z.
pf : sum m m (s (s z)) = ps sum_z.
twice : num -> num -> type.
di : sum N N M -> twice N M.

db : twice (s (s m)) (s (s (s (s (s (s three)))))) = di (ps (ps (ps sum_z))).
str : cotype.
scons : num -> str -> str.
zeros : str = scons m evens.   %% comment
evens : str = a.
a : str = zeros.
odds : str = scons (s z) odds.
exp : type.

fn : (exp -> exp) -> exp.
ap : exp -> exp -> exp.

depth : exp -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (ap E1 E2) (s N1).
sl : ({x : exp} depth x (s z) -> depth (F x) N) -> depth (fn F) (s N).
sz1 : depth (fn ([y] ap y y)) (s (s (s z))) = sl ([y] [k] depth/ap k k).
d : depth (fn ([v] fn ([w] v))) (s (s (s z))) = sl ([v] [k] sl ([w] [g] k)).
