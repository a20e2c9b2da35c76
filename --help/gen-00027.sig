nn : type.
o : nn. succ : nn -> nn.
k : nn = succ o.
inc : nn -> nn = [v] succ (succ v).
plus : nn -> nn -> nn -> type.

pz : plus o N N.
plus/s : plus M N P -> plus (succ M) N (succ P).
pf : plus o (succ o) (succ o) = pz.
id : nn -> nn -> type.
id/refl : {m : nn} id m unknownname.
e : id (succ (succ (succ (succ o)))) (succ (succ (succ (succ o)))) = id/refl _.
pf2 : id (inc k) (succ (succ k)) = id/refl _.
