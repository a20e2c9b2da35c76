num : type.
z : num.
ns : num -> num.
c : num = ns (ns (ns (ns z))). dbl : num -> num = [b] ns (ns (ns b)).
color : type.
tt : color.
def : color -> num = [x] tt.
h : num = def tt.
f : num -> num -> num = [b] [b] ns (ns z).
k : num -> num = [y] def tt.
