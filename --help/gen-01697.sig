nn : type.   %% comment
o : nn.
succ : nn -> nn.
inc : nn -> nn = [a] succ a.
plus2 : nn -> nn = [w] succ (inc w).
k : nn = o.
k2 : nn -> nn -> nn = [x] [b] b.
g : nn -> nn = [b] k2 b k.
g2 : nn -> nn -> nn = [x] [b] b.
