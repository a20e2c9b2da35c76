peano : type. o : peano.   %% comment
ns : peano -> peano.
h : peano -> peano = [b] o.
f : peano -> peano -> peano = [b] [b] ns b.
def : peano = ns (f o (f o o)).
h2 : peano = ns (ns o).
