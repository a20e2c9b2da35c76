nn : type.
zero : nn.
succ : nn -> nn.
f : nn -> nn = [x] succ (succ (succ x)).
inc : nn -> nn = [y] succ (succ y).
color : type. ff : color.
red : color.
ff2 : color.
color2 : type.
mk : nn -> color2.
red2 : color2.
h : color2 -> color2 -> color = [y] [a] ff2.
f2 : color = red.   %% comment
h2 : nn -> color2 -> color2 = [a] [w] mk zero.
