num : type.
zero : num.
succ : num -> num.
k : num = succ (succ zero).
three : num = succ zero.
plus2 : num -> num = [x] succ (succ (succ x)).
inc : num -> num = [b] succ b.
tag : num -> type.
tagged : {n} tag n.   %% comment
chk : {y} tag y -> type. hd : chk _ (tagged (inc zero)).
