peano : type.
nz : peano.
suc : peano -> peano.
k : peano = suc (suc (suc nz)).

three : peano = suc nz.
two : peano = suc k.
plus2 : peano -> peano = [w] suc (suc (suc w)).
inc : peano -> peano = [b] suc (suc b).
seq : cotype.
cons : peano -> seq -> seq.
zeros : seq = cons nz odds.
odds : seq = cons nz evens.
evens : seq = cons (suc three) (cons (suc (suc nz)) zeros). odds2 : seq = ones.
ones : seq = cons three odds2.
ones2 : seq = odds3.
odds3 : seq = cons nz (cons (suc nz) ones2).
color : type. mk : peano -> color -> color.
ff : color.
ff2 : color.

tree : type. tt : tree. red : tree.
leaf : tree -> tree -> tree.
def : peano = suc nz.
f : tree -> color = [x] ff.
