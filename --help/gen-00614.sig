num : type.
nz : num.
succ : num -> num.
c : num = succ (succ (succ nz)).
k : num = succ (succ (succ (succ nz))).
dbl : num -> num = [w] succ (succ w).   %% comment
plus2 : num -> num = [v] succ (succ (succ (dbl v))).   %% comment
id : num -> num -> type.
id/refl : {m : num} id m m.
eq1 : id (succ (succ (succ nz))) (succ (succ (succ nz))) = id/refl _.
eq1'2 : id (succ nz) nz = id/refl _. q : id (succ (succ (succ nz))) (succ (succ (succ nz))) = id/refl _.
mark : num -> type.
tagged : {n : num} mark n.
chk : {m} mark m -> type. ok1 : chk _ (tagged (succ nz)).
unsolved : mark _.
