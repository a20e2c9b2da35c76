%% random signature, 11 declarations
num : type.
zero : num.
s : num -> num.
vec : num -> type. vn : vec zero.
cons : num -> vec N -> vec (s N). pair : vec (s (s (s zero))) = cons zero (cons (s zero) (cons (s zero) vn)).
append : {i : num} {n : num} {k : num} vec i -> vec n -> vec k -> type.

an : append zero N N vn V V. ac : append M N P V W U -> append (s M) N (s P) (cons X V) W (cons X U).
cat1 : append _ _ _ (cons (s zero) (cons (s zero) vn)) (cons (s zero) vn) (cons (s zero) (cons (s zero) (cons (s zero) vn))) = ac (ac an).
