nn : type.   %% comment
zero : nn.
suc : nn -> nn.
color : type.
red : color -> nn -> color.
leaf : color.
bool : type. ff : color -> bool.
node : color -> bool.
mk : bool -> bool.
k : color -> color = [x] suc zero.
def : nn -> color -> bool = [b] [x] mk (ff x).
g : nn -> color = [a] leaf.
