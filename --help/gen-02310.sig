%% random signature, 23 declarations
num : type.
{ z : num.
s : num -> num. str : cotype. cons : num -> str -> str.
zeros : str = cons z zeros2.
zeros2 : str = b.
b : str = cons (s (s z)) a.
a : str = zeros.
a2 : str = cons z ones.
ones : str = zeros3.
zeros3 : str = cons (s (s z)) odds.
odds : str = cons (s z) (cons z a2).
count : num -> str = [x] cons x (count (s x)).
unit : type.
node : unit.   %% comment
node2 : unit.
red : num -> num -> unit.
unit2 : type.
leaf : unit2 -> unit2.
ff : unit2.   %% comment
g : unit2 = leaf ff.
def : unit2 -> unit = [y] red (s z) (s (s (s z))). 