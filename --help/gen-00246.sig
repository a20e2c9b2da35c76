num : type. nz : num.
ns : num -> num. m : num = ns nz.
one : num = ns (ns (ns (ns nz))).
list : num -> type.
vn : list nz.
cons : num -> list N -> list (ns N). xs : list (ns (ns m)) = cons nz (cons (ns (ns nz)) (cons nz vn)).
app : {i : num} {n : num} {p : num} list i -> list n -> list p -> type.
app/nil : app nz N N vn V V.
cat/c : app M N P V W U -> app (ns M) N (ns P) (cons X V) W (cons X U).
ap : app nz (ns nz) (ns nz) vn (cons nz vn) (cons nz vn) = app/nil. eql : {n : num} list n -> list n -> type.
eql/refl : eql _ V V.
e : eql (ns (ns nz)) (cons (ns m) (cons (ns (ns nz)) vn)) (cons (ns m) (cons (ns (ns nz)) vn)) = eql/refl.
exp : type.
abs : (exp -> exp) -> exp. apply : exp -> exp -> exp.
depth : exp -> num -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sz/l : ({x} depth x (ns nz) -> depth (F x) N) -> depth (abs F) (ns N).
term1 : exp = abs ([y] y).
ex : depth term1 (ns m) = unknownname ([y] [h] h).   %% comment
