%% random signature, 16 declarations
nn : type.
zero : nn.
suc : nn -> nn.
list : nn -> type.

vnil : list zero.
vc : nn -> list N -> list (suc N).
v : list zero = vnil.
push : {m : nn} list m -> list (suc m) = [m] [w] vc zero w.
pushed : list (suc (suc (suc zero))) = push (suc (suc zero)) (vc (suc (suc zero)) (vc zero vnil)).
str : cotype.
cons : nn -> str -> str. a : str = cons (suc zero) b.
b : str = a.
tl : str -> str = [x] cons zero x.
hh : str = tl hh.
f : nn = zero.
