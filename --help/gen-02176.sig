nn : type.
z : nn.
succ : nn -> nn. three : nn = succ (succ (succ z)).
k : nn = succ (succ (succ (succ z))).
eq : nn -> nn -> type.
eq/refl : {m : nn} eq m m. q : eq (succ z) (succ z) = eq/refl (succ z).
p :: nn -> type.
pp : p three.
isd : p (succ (succ (succ z))) = pp.

