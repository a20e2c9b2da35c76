%% random signature, 22 declarations
num : type.
zero : num.

succ : num -> num. m : num = succ (succ zero).
colist : cotype.
sc : num -> colist -> colist.
a : colist = sc zero ones.
ones : colist = sc (succ (succ zero)) zeros.
zeros : colist = a.
a2 : colist = sc zero (sc (succ (succ zero)) ones2).
ones2 : colist = sc (succ (succ zero)) (sc zero a2). zeros2 : colist = sc m zeros2.   %% comment
wrap : colist -> colist = [y] sc zero y.
loop : colist = wrap loop.
bool : type.
mk : bool -> bool -> bool.
bool2 : type.
ff : bool2 -> bool2.
tt : bool2.
red : bool -> bool2.
def : num -> num = [x] succ (succ x).
k : bool -> bool = [w] mk (mk (mk w (mk w w)) w) (mk (mk w w) (mk (mk w w) (mk w w))).
