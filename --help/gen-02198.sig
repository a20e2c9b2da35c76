nn : type.
o : nn.
succ : nn -> nn.
k : nn = o.
two : nn = succ (succ (succ o)).
three : nn = succ (succ (succ o)).
inc : nn -> nn = [v] succ (succ (succ v)).
sum : nn -> nn -> nn -> type.
pz : sum o N N.
ps : sum M N P -> sum (succ M) N (succ P). sum2 : sum two (succ (succ (succ o))) (succ (succ (succ (succ (succ (succ o)))))) = ps (ps (ps pz)).
pf : sum (succ k) (succ o) (succ (succ o)) = ps pz.

