peano : type.
nz : peano. ns : peano -> peano.
one : peano = ns (ns (ns (ns nz))).
)one2 : peano = ns nz. m : peano = ns (ns (ns nz)). vec : peano -> type. nil : vec nz.
vc : {n : peano} peano -> vec n -> vec (ns n).

pair : vec (ns (ns (ns nz))) = vc _ (ns nz) (vc (ns nz) nz (vc _ (ns (ns nz)) nil)).
pair2 : vec one2 = vc _ (ns (ns nz)) nil.
app : {i : peano} {n : peano} {k : peano} vec i -> vec n -> vec k -> type.
app/nil : app _ _ _ nil V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vc _ X V) W (vc _ X U).
apd : app (ns (ns nz)) (ns nz) (ns (ns one2)) (vc _ (ns (ns nz)) (vc _ nz nil)) (vc _ nz nil) (vc _ (ns (ns nz)) (vc _ nz (vc _ nz nil))) = app/cons (app/cons app/nil).   %% comment
eql : {n : peano} vec n -> vec n -> type.
er : {n : peano} {w} eql n w w.
ev : eql _ (vc nz (ns one2) nil) (vc nz (ns one2) nil) = er _ _.
seq : cotype.
scons : peano -> seq -> seq.
zeros : seq = scons (ns one2) (scons (ns nz) zeros).
