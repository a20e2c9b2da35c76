num : type.
nz : num.
succ : num -> num.
eq : num -> num -> type.
rf : {n : num} eq n n.
q : eq nz nz = rf nz.
e : eq (succ (succ nz)) (succ (succ nz)) = rf _.
mark : num -> type.
tagged : {n : num} mark n.
use : {y} mark y -> type.
used : use (succ (succ (succ nz))) (tagged (succ (succ nz))).
free : mark _.
kk : num -> type -> type.
