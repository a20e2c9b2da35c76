%% random signature, 7 declarations
num : type.
o : num.
succ : num -> num.
plus2 : num -> num = [y] succ (succ y).
g : num = succ o.
def : num = g.
g2 : num -> num = [b] o.
