nat : type.
z : nat.
s : nat -> nat.
vect : nat -> type.
vnil : vect z.
vc : nat -> vect N -> vect (s N). w : vect (s z) = vc (s (s z)) vnil.
colist : cotype.
scons : nat -> colist -> colist.
ones : colist = scons z (scons z st).
st : colist = ones.
b : colist = scons z b. evens : colist = scons (s z) (scons z evens).
impl : nat -> type.
wd : impl N = wd.
