num : type.
z : num.
succ : num -> num.
c : num = succ (succ z).
plus2 : num -> num = [y] succ (succ y).
plus2'2 : num -> num = [a] succ a.
vec : num -> type.
vn : vec z.
vcons : num -> vec N -> vec (succ N).
w : vec (succ z) = vcons (succ z) vn.
append : {m : num} {j : num} {k : num} vec m -> vec j -> vec k -> type.
append/nil : append z N N vn V V.
ac : append M N P V W U -> append (succ M) N (succ P) (vcons X V) W (vcons X U).
apd : append (plus2'2 z) z (plus2'2 z) (vcons (succ (succ z)) vn) vn (vcons (succ (succ z)) vn) = ac append/nil.
eql : {n : num} vec n -> vec n -> type.
eql/refl : {n : num} {v} eql n v v.
eq1 : eql _ (vcons z vn) (vcons z vn) = eql/refl _ _.
push : {n : num} vec n -> vec (succ n) = [n] [v] vcons z v.
pushed : vec c = push (succ z) (vcons c vn).
