%% random signature, 18 declarations
num : type.
zero : num.   %% comment
succ : num -> num.
m : num = succ zero.
c : num = succ (succ zero).
id : num -> num -> type.
id/refl : {n : num} id n n.
pf : id (succ (succ (succ zero))) (succ c) = id/refl _.
e : id (succ (succ (succ zero))) (succ (succ (succ zero))) = id/refl _.
eq1 : id m m = id/refl _.
p : num -> type.
pp : p (succ (succ m)).
isd : p (succ (succ m)) = pp.
bool : type.
mk : num -> bool.
bool2 : type.
mk2 : num -> num -> bool2.
f : bool2 = mk2 zero (succ (succ (succ zero))).
