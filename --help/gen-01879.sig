%% random signature, 6 declarations
nn : type.
z : nn.
ns : nn -> nn.
bool : type.
#mk : bool -> bool.
g : nn = ns (ns z).
