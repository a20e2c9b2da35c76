nn : type. zero : nn.

ns : nn -> nn.
id : nn -> nn -> type.
id/refl : {n : nn} id n n. pf : id (ns (ns zero)) (ns (ns (ns zero))) = id/refl _.
e : id (ns (ns zero)) (ns (ns (ns zero))) = id/refl _.

e2 : id (ns (ns (ns (ns zero)))) (ns (ns (ns (ns zero)))) = id/refl _.
def : nn = ns (ns (ns zero)).
def2 : nn -> nn = [w] zero.
def3 : nn -> nn = [w] w.
k : nn = def.
