nn : type.
z : nn.
succ : nn -> nn.
m : nn = succ (succ (succ (succ z))).
one : nn = z.
inc : nn -> nn = [a : nn] succ a.
f : nn -> nn = [a] succ (succ a).
tag : nn -> type.
lbl : {x} tag x.
holds : {y} tag y -> type.
hd : holds (succ (succ one)) (lbl (succ z)).
