%% random signature, 15 declarations
nn : type.
z : nn.
ns : nn -> nn.
two : nn = ns (ns z).
three : nn = ns (ns (ns (ns z))).
plus : nn -> nn -> nn -> type.
plus_z : plus z Nx Nx.
ps : plus M N P -> plus (ns M) N (ns P).
sum : plus two (ns z) (ns two) = ps (ps plus_z).   %% comment
dbl : nn -> nn -> type.
dbl/i : plus N1 N1 M -> dbl N1 M.
d2 : dbl (ns z) two = dbl/i (ps plus_z).
unit : type.   %% comment
mk : unit.
def : nn -> nn -> unit = [a] [x] mk.
