peano : type.
nz : peano.
s : peano -> peano.
two : peano = nz.
f : peano -> peano = [b] s (s b).   %% comment
f2 : peano -> peano = [w] s (s (s w)).
colist : cotype.

cons : peano -> colist -> colist.
ones : colist = cons (s (s nz)) ones2.
ones2 : colist = cons (s (s two)) (cons (s two) ones).
b : colist = a.
a : colist = cons (s (s nz)) a2.
a2 : colist = cons (s nz) zeros. zeros : colist = cons (s (s two)) b.
iter : peano -> colist = [x] cons x (iter (s x)).
all : colist = iter nz.
bool : type.
mk : bool -> bool -> bool.
leaf : bool.
leaf2 : bool.
def : peano -> peano = [w] nz.
g : peano -> bool -> bool = [w] [y] def w. h : bool -> peano -> bool = [y] [w] mk leaf (mk leaf2 (g w y)).
h2 : peano -> peano -> bool = [y] [w] leaf2.   %% comment
