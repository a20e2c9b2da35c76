%% random signature, 13 declarations
peano : type.
nz : peano.

ns : peano -> peano.
m : peano = ns nz.
vect : peano -> type.
vnil : vect nz.
cons : {n} peano -> vect n -> vect (ns n).
pair : vect (ns (ns (ns nz))) = cons _ m (cons _ (ns m) (cons _ (ns nz) vnil)).
app : vect M -> vect N -> vect P1 -> type.
app/nil : app vnil V V.
app/cons : app V W U -> app (cons _ X V) W (cons _ X U).
ap : app (cons _ nz (cons _ nz vnil)) (cons _ (ns (ns nz)) vnil) (cons _ nz (cons _ nz (cons _ (ns (ns nz)) vnil))) = app/cons (app/cons app/nil).
many : peano nz. 