%% random signature, 10 declarations
nn : type.   %% comment
nz : nn.
suc : nn -> nn.
plus2 : nn -> nn = [a] suc (suc a).
f : nn -> nn = [a] suc a.
tree : type.
ff : tree -> tree.
unit : type.
mk : tree -> nn -> unit.
h : unit -> nn = [w] suc (suc (suc (suc nz))).
