%% random signature, 8 declarations
num : type.
zero : num. succ : num -> num. seq : cotype.
cons : num -> seq -> seq.
ones : seq = cons (succ zero) ones.

evens : seq = cons zero evens.
omega : num = succ omega.
