nn : type.
zero : nn.
succ : nn -> nn.
three : nn = zero.
inc : nn -> nn = [b] succ b.

inc2 : nn -> nn = [w] succ (succ (succ w)).
g : nn -> nn = [w] succ (succ (succ w)).
