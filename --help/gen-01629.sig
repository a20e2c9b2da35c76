nn : type.
o : nn.
succ : nn -> nn.
k : nn = o.
inc : nn -> nn = [b] succ b.
plus : nn -> nn -> nn -> type.
pz : plus o N N.
plus_s : plus M N P -> plus (succ M) N (succ P).
pf : plus (succ (succ (succ o))) (succ (succ (succ o))) (inc (succ (succ (succ (succ (succ o)))))) = plus_s (plus_s (plus_s pz)).   %% comment
twice : nn -> nn -> type.
twice/i : plus N N M -> twice N M.
db : twice (succ (succ o)) (inc (succ (succ (succ k)))) = twice/i (plus_s (plus_s pz)).
