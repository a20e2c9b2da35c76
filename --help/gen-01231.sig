nn : type.
zero : nn.
suc : nn -> nn.
bool : type.
node : bool.
bool2 : type.
node2 : bool2.
g : bool2 -> nn = [b] zero.
