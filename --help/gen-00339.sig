num : type.
zero : num.
s : num -> num.
c : num = s (s zero).
k : num = s zero. inc : num -> num = [v] s (s (s v)).   %% comment
add : num -> num = [w] s (inc w). tree : type.
leaf : num -> tree. bool : type. tt : bool.
ff : bool -> bool -> bool.
ff2 : bool.
k2 : num -> num = [x] zero.
f : num -> bool -> num = [b] [a] k2 b.
ff2 : bool. 