num : type.   %% comment
zero : num.
ns : num -> num.
plus : num -> num -> num -> type.
plus/z : {n : num} plus zero n n. plus_s : {m : num} {n : num} {p : num} plus m n p -> plus (ns m) n (ns p).   %% comment
d : plus zero (ns (ns (ns zero))) (ns (ns (ns zero))) = plus/z _.
sum : plus (ns (ns zero)) (ns (ns (ns zero))) (ns (ns (ns (ns (ns zero))))) = plus_s _ _ _ (plus_s _ _ _ (plus/z (ns (ns (ns zero))))).
d2 : plus (ns (ns (ns zero))) (ns (ns (ns zero))) (ns (ns (ns (ns (ns (ns zero)))))) = plus_s _ _ _ (plus_s (ns zero) (ns (ns (ns zero))) (ns (ns (ns (ns zero)))) (plus_s _ _ _ (plus/z _))). v : num -> type.
vn : v zero.
cons : num -> v N -> v (ns N).
xs : v (ns (ns (ns zero))) = cons (ns zero) (cons (ns (ns zero)) (cons zero vn)). xs2 : v (ns (ns (ns zero))) = cons (ns (ns zero)) (cons zero vn). cat : v M -> v N -> v P -> type.
an : cat vn V V.
cat/c : cat V W U -> cat (cons X V) W (cons X U).
cat1 : cat vn vn vn = an.
