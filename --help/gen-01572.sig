nn : type.
z : nn.
s : nn -> nn.
three : nn = s (s (s (s z))).
three2 : nn = s (s z).
two : nn = s z. f : nn -> nn = [a] s (s a). bool : type.
leaf : nn -> nn -> bool.
ff : nn -> bool.
color : type.
node : nn -> bool -> color.
f2 : nn -> bool = [a] ff z.
def : nn = z.
g : color -> nn -> color = [b] [b] z.
