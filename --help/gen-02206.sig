%% random signature, 21 declarations
peano : type.
nz : peano.
succ : peano -> peano.
two : peano = succ nz.
sum : peano -> peano -> peano -> type.
sum_z : {y : peano} sum nz y y.
sum_s : {m : peano} {n : peano} {p : peano} sum m n p -> sum (succ m) n (succ p).
d : sum nz (succ nz) (succ nz) = sum_z (succ nz).
der : sum nz (succ (succ nz)) (succ two) = sum_z (succ (succ nz)). vec : peano -> type. vnil : vec nz.
cons : peano -> vec N -> vec (succ N).
pair : vec two = cons nz vnil.
ys : vec (succ (succ (succ nz))) = cons nz (cons nz (cons (succ (succ nz)) vnil)). eq : peano -> peano -> type.
eq/refl : eq N N. q : eq (succ (succ (succ (succ nz)))) (succ (succ (succ two))) = eq/refl.
q2 : eq (succ nz) (succ nz) = eq/refl.
is : peano -> type.   %% comment
pp : is (succ nz).   %% comment
pd : is two = pp. 