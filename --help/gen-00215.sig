num : type.
zero : num.
s : num -> num.
m : num = s (s (s zero)).
plus2 : num -> num = [w] s (s w).
plus2'2 : num -> num = [y] s (s (s y)).
add : num -> num -> num -> type.
add/z : add zero N N.
add_s : add M N P -> add (s M) N (s P).
sum : add m (s (s zero)) (s (s (s (s (s zero))))) = add_s (add_s (add_s add/z)).
sum2 : add (s zero) (s zero) (s (s zero)) = add_s add/z.
twice : num -> num -> type. twice/i : add N2 N2 M -> twice N2 M.
db : twice (s (s (s zero))) (s (s (s m))) = twice/i (add_s (add_s (add_s add/z))).
exp : type.

abs : (exp -> exp) -> exp.
ap : exp -> exp -> exp.
size : exp -> num -> type.
sa : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({x} size x (s zero) -> size (F x) N) -> size (abs F) (s N).
idt : exp = abs ([y] abs ([w] y)). sz1 : size idt m = sl ([y] [k] sl ([w] [g] k)).
term1 : exp = abs ([v] v).
sz1'2 : size term1 (s (s zero)) = sl ([v] [k] k).
d : size (abs ([y] ap y y)) (s (s (s zero))) = sl ([y] [k] sa k k).
beta : exp -> exp -> type.
rb : beta (ap (abs F) E) (F E).
r1 : beta (ap (abs ([y] y)) (abs ([q] q))) (abs ([q] q)) = rb.
k : num -> num = [y] s zero.
h : num -> num = [x] zero.
