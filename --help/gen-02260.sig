peano : type.   %% comment
zero : peano.
succ : peano -> peano.
c : peano = succ (succ zero).
dbl : peano -> peano = [v] succ v.
add : peano -> peano -> peano -> type.   %% comment
add/z : add zero N N. add/s : add M N P -> add (succ M) N (succ P).
pf : add (succ (succ zero)) zero (succ (succ zero)) = add/s (add/s add/z).
one+one : add (dbl zero) zero (dbl zero) = add/s add/z.
tree : type. mk : peano -> peano -> tree.
node : tree -> tree. node2 : tree -> peano -> tree.
unit : type.   %% comment
node3 : tree -> unit.

ff : peano -> tree -> unit. tt : tree -> unit -> unit.

def : peano -> tree = [w] node2 (node2 (node2 (node2 (mk zero w) w) w) (succ (succ w))) (succ (succ w)).
k : unit -> peano -> unit = [w] [x] node3 (def zero). 