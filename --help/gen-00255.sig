nn : type.
zero : nn. succ : nn -> nn.
k : nn -> nn = [y] succ zero. g : nn = succ (k zero).
def : nn -> nn -> nn = [y] [y] succ (k y).
