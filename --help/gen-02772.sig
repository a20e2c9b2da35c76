nn : type.
nz : nn.
succ : nn -> nn.
id : nn -> nn -> type.
refl : {n : nn} id n n.
q : id (succ (succ (succ nz))) (succ (succ (succ nz))) = refl _.
pf : id (succ (succ (succ nz))) (succ (succ (succ nz))) = refl _.
