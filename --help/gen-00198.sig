num : type.   %% comment
o : num.
succ : num -> num.
m : num = succ (succ (succ o)). mark : num -> type.
tagged : {x} mark x.
chk : {y} mark y -> type.
hd : chk _ (tagged o).
