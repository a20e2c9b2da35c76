num : type.
nz : num. succ : num -> num.
three : num = succ nz.
c : num = nz.
one : num = succ (succ (succ (succ nz))).
inc : num -> num = [w] succ (succ (succ w)).
inc2 : num -> num = [w] succ (succ (succ (inc w))).
mark : num -> type. tagged : {n : num} mark n.
chk : {y} mark y -> type.
ok1 : chk _ (tagged (succ nz)).
