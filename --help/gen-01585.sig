%% random signature, 13 declarations
nn : type.
nz : nn.
suc : nn -> nn.
m : nn = suc (suc nz).
inc : nn -> nn = [a] suc (suc a).   %% comment
plus2 : nn -> nn = [w] suc (suc (inc w)).
plus : nn -> nn -> nn -> type.
plus_z : plus nz N N. plus_s : plus M N Px -> plus (suc M) N (suc Px). der : plus (suc nz) (suc m) (suc (suc m)) = plus_s plus_z.
twice : nn -> nn -> type. twice/i : plus N' N' M -> twice N' M.
db : twice nz nz = twice/i plus_z.
