%% random signature, 10 declarations
nn : type.
nz : nn.
suc : nn -> nn.
color : type. ff : color.
red : color.
color2 : type.
node : nn -> nn -> color2.
g : nn -> color -> color2 = [w] [a] node (suc w) nz.
k : nn -> color2 = [x] node (suc (suc x)) (suc (suc nz)).
