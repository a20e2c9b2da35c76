num : type.
nz : num.
ns : num -> num.
h : num -> num -> num = [a] [x] nz.
def : num -> num -> num = [a] [w] h w nz.
k : num -> num = [w] def w w.
