num : type.
nz : num.

succ : num -> num.
c : num = succ (succ (succ (succ nz))).
three : num = succ (succ (succ nz)).
c2 : num = succ (succ (succ nz)).
dbl : num -> num = [y] succ (succ y).
same : num -> num -> type.
rf : same N N.
eq1 : same (succ c2) (succ (succ (succ (succ nz)))) = rf.
e : same (succ nz) (succ nz) = rf.
p : num -> type.
pp : p (succ (succ nz)).   %% comment
isd : p (succ (succ nz)) = pp.
