num : type.
o : num.
succ : num -> num.
one : num = o.
c : num = one.
inc : num -> num = [y] succ (succ y).
stream : cotype.
sc : num -> stream -> stream.
zeros : stream = sc (succ o) (sc (succ (succ o)) zeros).
a : stream = sc (succ c) zeros2.
zeros2 : stream = sc o a.
a2 : stream = ones.
ones : stream = sc (succ o) a3.
a3 : stream = a2.

k : num = succ (succ (succ o)).   %% comment
def : num -> num -> num = [w] [x] x.
