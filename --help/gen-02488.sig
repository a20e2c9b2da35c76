num : type. z : num.
succ : num -> num.
two : num = z.
c : num = succ (succ two).
three : num = succ (succ (succ (succ z))).
add : num -> num = [b] succ (succ b).
h : num -> num -> num = [w] [y] z.

h2 : num -> num -> num = [x] [y] succ (h y y). g : num -> num -> num = [b] [y] h z b.
