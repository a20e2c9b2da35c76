nn : type.
nz : nn.
ns : nn -> nn.
vect : nn -> type.
nil : vect nz.
cons : {m : nn} nn -> vect m -> vect (ns m).
xs : vect (ns nz) = cons _ nz nil.
ys : vect nz = nil.
app : vect M -> vect N -> vect P -> type.
app/nil : app nil V V.
app/cons : app V W U -> app (cons _ X V) W (cons _ X U).
ap : app (cons _ (ns (ns nz)) nil) nil (cons _ (ns (ns nz)) nil) = app/cons app/nil.
mark : nn -> type. lbl : {n} mark n.
chk : {y} mark y -> type.
used : chk _ (lbl (ns (ns nz))).
hx : mark _. unit : type.

mk : unit. g : nn -> nn = [y] nz. h : unit -> nn -> unit = [b] [b] mk.
