num : type.
o : num.
s : num -> num.
one : num = o.
plus2 : num -> num = [b] s b.
plus2'2 : num -> num = [b] s b.
term : type.
fn : (term -> term) -> term.
apply : term -> term -> term.
depth : term -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (s N1).
sz/l : ({y} depth y (s o) -> depth (F y) N) -> depth (fn F) (s N). ex : depth (fn ([y] apply (fn ([q] q)) y)) (s (s (s (s one)))) = sz/l ([y] [k] depth/ap (sz/l ([q] [g] g)) k).
ex2 : depth (fn ([v] v)) (plus2'2 (s o)) = sz/l ([v] [k] k). d : depth (fn ([v] v)) (s (s o)) = sz/l ([v] [k] k).
tag : num -> type.
tagged : {x} tag x.
chk : {y} tag y -> type.   %% comment
ok1 : chk _ (tagged o).
unsolved : tag _.
