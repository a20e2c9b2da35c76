peano : type. z : peano.
s : peano -> peano.   %% comment
m : peano = s (s (s z)).
three : peano = s (s (s (s z))).

plus2 : peano -> peano = [x] s (s x).
add : peano -> peano = [a] s a.
same : peano -> peano -> type.
rf : same N N.
eq1 : same (add (s (s (s z)))) (s (s (s (s z)))) = rf.
eq1'2 : same (s (s (s (s z)))) (s m) = rf.
e : same (s z) (s z) = rf.
