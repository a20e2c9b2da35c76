%% random signature, 21 declarations
nat : type.   %% comment
o : nat.
succ : nat -> nat.
two : nat = succ o.
one : nat = succ (succ (succ o)).
plus2 : nat -> nat = [b] succ b.
eq : nat -> nat -> type.
eq/refl : eq N N. eq1 : eq (plus2 (plus2 o)) (succ (succ o)) = eq/refl.
pf : eq o o = eq/refl.
p : nat -> type.
isc : p (succ (succ two)).
pq : p (succ (succ (succ o))) = isc.
color : type.
mk : color -> color.
red : nat -> color.
k : color = red o.
g : nat -> color = [x] red (succ o).
k2 : nat -> nat = [x] o.
vd : nat -> type.
wd : vd N = wd.
