nn : type.
zero : nn.
succ : nn -> nn.
c : nn = succ (succ zero).
c2 : nn = succ (succ (succ (succ zero))).
str : cotype.
cons : nn -> str -> str.
odds : str = cons c ones.
ones : str = odds.
id : nn -> nn -> type.
refl : id N N. eq1 : id (succ zero) (succ zero) = refl.
pf : id zero zero = refl.
pred : nn -> type.
isc : pred zero.
isd : pred zero = isc.
