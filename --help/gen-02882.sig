num : type.
o : num. succ : num -> num.   %% comment
colist : cotype.
cons : num -> colist -> colist.

zeros : colist = cons (succ o) odds.
odds : colist = b. b : colist = zeros.
b2 : colist = evens.
evens : colist = zeros2.
zeros2 : colist = cons (succ o) (cons o b2).
up : num -> colist = [n] cons n (up (succ n)).
bad : num = succ bad.
