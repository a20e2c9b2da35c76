num : type.
nz : num.
succ : num -> num.
same : num -> num -> type. same/refl : {m : num} same m m.
pf : same nz nz = same/refl _.
lab : num -> type.
lbl : {n} lab n.
use : {m} lab m -> type.
used : use _ (lbl (succ (succ (succ nz)))).
hx : lab _.

