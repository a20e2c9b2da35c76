num : type. zero : num.
succ : num -> num.

one : num = succ zero.

one2 : num = succ (succ (succ (succ zero))).
two : num = succ (succ (succ (succ zero))).
inc : num -> num = [x] succ x.
vec : num -> type.
vn : vec zero.
vcons : num -> vec N -> vec (succ N).
ys : vec (inc (succ (succ zero))) = vcons (succ (succ zero)) (vcons (succ zero) (vcons zero vn)).
same : num -> num -> type.
same/refl : {m : num} same m m. e : same two (succ (succ (succ one))) = same/refl (succ (succ (succ (succ zero)))).
