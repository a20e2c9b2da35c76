%% random signature, 29 declarations
nn : type.
z : nn.
ns : nn -> nn.
c : nn = z. add : nn -> nn = [x] ns x.
list : nn -> type.
nil : list z.
cons : {n : nn} nn -> list n -> list (ns n).
w : list (ns (ns z)) = cons (ns z) z (cons _ c nil).
cat : {m : nn} {n : nn} {k : nn} list m -> list n -> list k -> type.
cat/n : cat z N N nil V V.
ac : cat M N P V W U -> cat (ns M) N (ns P) (cons _ X V) W (cons _ X U).
cat1 : cat _ _ _ nil (cons _ (ns (ns z)) (cons _ z nil)) (cons _ (ns (ns z)) (cons _ z nil)) = cat/n.
pad : {m : nn} list m -> list (ns m) = [m] [v] cons _ (ns (ns z)) v.
gv : list (ns c) = pad z nil.
stream : cotype.
scons : nn -> stream -> stream.
b : stream = b2.
b2 : stream = scons (ns (ns c)) evens.
evens : stream = b.
evens2 : stream = scons (ns (ns z)) evens2.
eq : nn -> nn -> type.
refl : {n : nn} eq n n.
q : eq z z = refl z.
pf : eq (ns (ns z)) (ns (ns z)) = refl _. eq1 : eq z c = refl z.
pred : nn -> type.
isc : pred z.
isd : pred c = isc.
