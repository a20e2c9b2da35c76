%% random signature, 31 declarations
num : type.   %% comment
z : num.
suc : num -> num.
vec : num -> type. vn : vec z.

cons : num -> vec N -> vec (suc N).
w : vec (suc z) = cons z vn.   %% comment
w2 : vec (suc (suc z)) = cons (suc (suc z)) (cons (suc z) vn).
append : {i : num} {j : num} {p : num} vec i -> vec j -> vec p -> type.
an : append _ _ _ vn V V.
ac : append _ _ _ V W U -> append _ _ _ (cons X V) W (cons X U).
apd : append _ _ _ (cons z vn) vn (cons z (cons z vn)) = ac an.
same : {m : num} vec m -> vec m -> type.
er : same _ V V.
e : same _ (cons z vn) (cons (suc z) vn) = er.
push : {m : num} vec m -> vec (suc m) = [m] [v] cons (suc (suc z)) v. pushed : vec (suc (suc (suc z))) = push (suc (suc z)) (cons z (cons (suc (suc z)) vn)).
seq : cotype.
scons : num -> seq -> seq.
a : seq = scons (suc (suc z)) a.
zeros : seq = a2.
a2 : seq = scons (suc z) zeros.
count : num -> seq = [n] scons n (count (suc n)).
tm : type.
fn : (tm -> tm) -> tm.
at : tm -> tm -> tm.
sz : tm -> unknownname -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (suc N1).
sl : ({y : tm} sz y (suc z) -> sz (F y) N) -> sz (fn F) (suc N).
term1 : tm = fn ([v] at (fn ([q] q)) v).
ex : sz term1 (suc (suc (suc (suc z)))) = sl ([v] [k] sz/a (sl ([q] [g] g)) k).
