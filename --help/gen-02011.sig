num : type.
z : num.
succ : num -> num.
two : num = succ z. add : num -> num = [x] succ x.
k : num = succ z.
k2 : num = succ z.
h : num -> num = [x] k2.
