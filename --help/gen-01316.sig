num : type.
nz : num. s : num -> num.
term : type.
fn : (term -> term) -> term.
ap : term -> term -> term.
size : term -> num -> type.
size/ap : size E1 N1 -> size E2 N2 -> size (ap E1 E2) (s N1).
sl : ({y} size y (s nz) -> size (F y) N) -> size (fn F) (s N).
sz1 : size (fn ([v] ap (fn ([q] q)) v)) (s (s (s (s nz)))) = sl ([v] [k] size/ap (sl ([q] [g] g)) k).
sz1'2 : size (fn ([y] y)) (s (s nz)) = sl ([y] [k] k). lab : num -> type. tagged : {x} lab x. use : {y} lab y -> type.
hd : use (s (s (s nz))) (tagged (s (s nz))).
