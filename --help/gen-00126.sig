num : type.
nz : num.
succ : num -> num.
c : num = succ nz. three : num = succ (succ (succ c)).   %% comment
inc : num -> num = [w] succ (succ w).
f : num -> num = [x] succ (succ (inc x)). v : num -> type.
vnil : v nz.
cons : num -> v N -> v (succ N).
xs : v (succ (succ nz)) = cons (succ nz) (cons (succ nz) vnil).
same : {m : num} v m -> v m -> type.
er : same _ V V.
ev : same (succ nz) (cons c vnil) (cons c vnil) = er.
