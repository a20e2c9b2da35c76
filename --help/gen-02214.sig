peano : type.   %% comment
zero : peano.
suc : peano -> peano.
bool : type.
tt : peano -> bool.
leaf : peano -> bool.
red : bool. tree : type.
mk : tree.
node : bool -> tree -> tree.
f : tree = mk.
