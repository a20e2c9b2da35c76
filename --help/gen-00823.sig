nn : type.
zero : nn.
succ : nn -> nn.
one : nn = zero.
f : nn -> nn = [b] succ (succ (succ b)).
add : nn -> nn = [w] succ (succ w).
def : nn -> nn -> nn = [w] [a] succ zero.
f2 : nn = succ (def zero zero).   %% comment
h : nn -> nn -> nn = [w] [y] w.
def2 : nn = def zero f2.
