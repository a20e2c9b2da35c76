nn : type.
nz : nn.
suc : nn -> nn.
dbl : nn -> nn = [v] suc v.
f : nn -> nn = [x] suc (suc (suc x)).
str : cotype.
scons : nn -> str -> str. b : str = scons nz (scons (suc (suc nz)) b).
ones : str = b2.
b2 : str = scons nz evens.
evens : str = ones.
evens2 : str = scons (suc nz) (scons (suc nz) evens3). evens3 : str = evens4.
evens4 : str = evens2. count : nn -> str = [x] count (suc x).
unit : type.

red : nn -> unit.
node : unit -> unit -> unit.
leaf : unit -> unit. f2 : nn -> nn = [y] nz.
f3 : unit -> nn -> nn = [x] [a] nz.
def : nn -> nn -> unit = [x] [w] red nz.   %% comment
f3 : unit -> nn -> nn = [x] [a] nz.
h : nn = nz.
