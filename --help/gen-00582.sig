%% random signature, 9 declarations
peano : type.
zero : peano.
ns : peano -> peano.
bool : type.
leaf : bool -> bool.
mk : bool -> peano -> bool.
node : bool.   %% comment
def : bool = mk (leaf node) (ns zero).
f : peano -> peano -> peano = [a] [y] a.
