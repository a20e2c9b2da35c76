num : type.
o : num.
s : num -> num.   %% comment
add : num -> num -> num -> type.
pz : add o N N. add_s : add M N P -> add (s M) N (s P).
d : add (s (s (s o))) (s o) (s (s (s (s o)))) = add_s (add_s (add_s pz)).

list : num -> type.
vn : list o. cons : num -> list N -> list (s N).

ys : list (s o) = cons o vn.
pair : list o = vn.
eql : {n : num} list n -> list n -> type.
er : eql _ V V.   %% comment
e : eql (s (s o)) (cons (s (s o)) (cons (s o) vn)) (cons (s (s o)) (cons (s o) vn)) = er.

pad : {n : num} list n -> list (s n) = [n] [v] cons (s (s o)) v.
pushed : list (s o) = pad o vn. 