num : type.
zero : num.
ns : num -> num.
k : num = ns zero.
dbl : num -> num = [w] ns w.

h : num = zero.   %% comment
k2 : num -> num = [a] ns zero.
h2 : num -> num -> num = [a] [x] ns h. h3 : num -> num -> num = [x] [w] zero.
