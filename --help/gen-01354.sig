%% random signature, 18 declarations
peano : type.
nz : peano.   %% comment
ns : peano -> peano.
k : peano = ns (ns (ns nz)).
k2 : peano = nz.
three : peano = ns (ns k2).
vec : peano -> type. nil : vec nz.
vcons : {m : peano} peano -> vec m -> vec (ns m).   %% comment
v : vec (ns three) = vcons _ (ns (ns k2)) (vcons (ns nz) three (vcons _ nz nil)). color : type.
red : color -> color.
leaf : peano -> color.
tt : color.
unit : type.
leaf2 : unit.

tt2 : color -> color -> unit.
def : color = red tt.
