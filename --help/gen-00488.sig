%% random signature, 10 declarations
nn : type.
zero : nn.
suc : nn -> nn.
plus2 : nn -> nn = [y] suc y.
list : nn -> type.
nil : list zero.
vc : nn -> list Nx -> list (suc Nx).
ys : list (suc (suc (suc zero))) = vc zero (vc (suc zero) (vc (suc (suc zero)) nil)).
push : {n : nn} list n -> list (suc n) = [n] [v] vc (suc zero) v.
p1 : list (plus2 zero) = push zero nil.
