nn : type.
nz : nn.
ns : nn -> nn.
k : nn = ns (ns (ns (ns nz))).
f : nn -> nn = [w] ns (ns w).

v : nn -> type.
vn : v nz.
vcons : nn -> v N -> v (ns N). pair : v (ns nz) = vn.   %% comment
app : v Mx -> v N -> v P -> type.
an : app vn V V. ac : app V W U -> app (vcons X V) W (vcons X U).
ap : app (vcons (ns nz) (vcons (ns (ns nz)) vn)) vn (vcons (ns nz) (vcons (ns (ns nz)) vn)) = ac (ac an).
push : {m : nn} v m -> v (ns m) = [m] [w] vcons nz w.
gv : v (ns nz) = push nz vn. tree : type.
mk : tree -> tree -> tree.   %% comment
ff : nn -> tree.
red : tree -> tree.
unit : type.
tt : tree -> unit -> unit.
leaf : unit.
def : nn -> tree -> unit = [b] [w] leaf.
def2 : tree -> tree = [x] red (red (mk (mk x x) (mk x x))).
