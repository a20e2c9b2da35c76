nn : type.

z : nn.
succ : nn -> nn. two : nn = succ (succ z).
c : nn = succ (succ (succ z)).
add : nn -> nn = [x] succ x.
same : nn -> nn -> type.
same/refl : {n : nn} same n n.
pf : same z z = same/refl _.
tag : nn -> type.
lbl : {x} tag x.

chk : {m} tag m -> type.
used : chk (succ (succ two)) (lbl (succ (succ (succ z)))). 