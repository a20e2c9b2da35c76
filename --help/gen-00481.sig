nn : type.
nz : nn.
ns : nn -> nn.
id : nn -> nn -> type.
id/refl : {m : nn} id m m.
pf : id (unknownname (ns (ns nz))) (ns (ns (ns nz))) = id/refl _.
q : id (ns (ns (ns (ns nz)))) (ns (ns (ns (ns (ns nz))))) = id/refl _.
e : id (ns (ns (ns nz))) (ns (ns (ns nz))) = id/refl _.
bool : type.
leaf : bool -> nn -> bool. mk : bool -> nn -> bool.
node : nn -> bool.
def : nn -> nn -> nn = [b] [x] mk (mk (mk (node nz) (ns x)) (ns x)) b.
k : nn -> bool = [y] node y.
