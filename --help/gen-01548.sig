num : type.
zero : num.
succ : num -> num.   %% comment
seq : cotype.
cons : num -> seq -> seq.
ones : seq = cons zero ones. odds : seq = cons zero odds.
inf : num = succ inf.

tree : type.
leaf : tree -> tree -> tree. ff : tree.
red : num -> num -> tree.   %% comment
k : tree = ff.
def : num -> num = [a] succ a. k2 : num = succ (succ (def zero)).
def2 : tree -> num = [b] ff.
