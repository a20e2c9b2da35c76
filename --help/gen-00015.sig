num : type.
zero : num.
succ : num -> num.
two : num = succ zero.
k : num = succ (succ zero).
one : num = succ zero.
plus2 : num -> num = [y] succ (succ (succ y)).
same : num -> num -> type.
rf : same N N.
q : same (succ k) (succ (succ one)) = rf.
q2 : same two (succ zero) = rf.
pred : num -> type.
pp : pred (succ (succ one)).
isd : pred (plus2 zero) = pp.
vd : num -> type.
wd : vd N = wd.
