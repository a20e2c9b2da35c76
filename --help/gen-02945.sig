nn : type. nz : nn.
suc : nn -> nn.
c : nn = suc nz. three : nn = suc c.
lab : nn -> type.
mk : {n : nn} lab n.
mk : {n : nn} lab n.
chk : {y} lab y -> type. used : chk _ (mk nz).
hx : lab _.   %% comment
