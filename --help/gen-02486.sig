%% random signature, 19 declarations
nn : type.   %% comment
zero : nn.
suc : nn -> nn.
pl : nn -> nn -> nn -> type.
pl_z : pl zero N N.
pl_s : pl M2 N P -> pl (suc M2) N (suc P).
pf : pl (suc (suc (suc zero))) (suc (suc zero)) (suc (suc (suc (suc (suc zero))))) = pl_s (pl_s (pl_s pl_z)).
double : nn -> nn -> type.
twice/i : pl N N M -> double N M.
db : double (suc zero) (suc (suc zero)) = twice/i (pl_s pl_z).
bool : type.
leaf : bool -> bool.
ff : bool.
tt : bool -> bool.
color : type.
mk : color.
mk2 : nn -> color.
k : nn = suc (suc zero).
def : color -> bool -> nn = [y] [x] k.   %% comment
