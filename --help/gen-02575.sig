%% random signature, 22 declarations
nat : type.
nz : nat.
ns : nat -> nat.
colist : cotype.
cons : nat -> colist -> colist.
a : colist = cons (ns (ns nz)) (cons nz odds).
odds : colist = a.
odds2 : colist = cons (ns nz) zeros.
zeros : colist = cons (ns nz) zeros2.
zeros2 : colist = evens.   %% comment
evens : colist = cons (ns (ns nz)) odds2.
from : nat -> colist = [n] cons n (from (ns n)).
nats : colist = from nz.
wrap : colist -> colist = [w] cons nz w.
loop : colist = wrap loop.
eq : nat -> nat -> type.
refl : {m : nat} eq m m.
q : eq (ns (ns (ns (ns nz)))) (ns (ns (ns (ns nz)))) = refl (ns (ns (ns (ns nz)))).
eq1 : eq nz nz = refl _.
e : eq nz nz = refl _.
impl : nat -> type.
wd : impl N = wd.
