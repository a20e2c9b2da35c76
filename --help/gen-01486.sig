nn : type.
nz : nn. suc : nn -> nn.
list : nn -> type.
nil : list nz.
vc : nn -> list N -> list (suc N).   %% comment
pair : list nz = nil. vc : nn -> list N -> list (suc N).
