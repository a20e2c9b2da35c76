%% random signature, 20 declarations
peano : type. zero : peano. s : peano -> peano.
c : peano = s (s (s (s zero))).
m : peano = s (s (s (s zero))).
plus2 : peano -> peano = [w] s (s (s w)).   %% comment
v : peano -> type.
vnil : v zero.
vc : {n} peano -> v n -> v (s n).
xs : v (s zero) = vc zero zero vnil.
ys : v (s zero) = vc zero (s (s zero)) vnil.
app : v M1 -> v N -> v P -> type.
app/nil : app vnil V V.
cat/c : app V W U -> app (vc _ X V) W (vc _ X U).
cat1 : app vnil (vc _ (s (s zero)) vnil) (vc _ (s (s zero)) vnil) = app/nil.
eql : {n : peano} v n -> v n -> type.
er : eql _ V V.
ev : eql (s zero) (vc _ (s (s zero)) vnil) (vc _ (s (s zero)) vnil) = er.
pad : {n : peano} v n -> v (s n) = [n] [w] vc _ zero w.
gv : v (s zero) = pad zero vnil.
