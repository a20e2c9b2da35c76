nn : type.
o : nn.
s : nn -> nn. same : nn -> nn -> type.
rf : {m : nn} same m m.
e : same (s (s (s (s o)))) (s (s (s (s o)))) = rf _.
color : type.

tt : color. red : color.
node : nn -> color -> color.
k : nn = o.
g : nn -> nn -> nn = [y] [b] o.
g2 : color -> color -> color = [b] [b] node (g k o) tt.
