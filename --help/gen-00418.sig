num : type.
z : num.
succ : num -> num.
m : num = succ (succ z).
m2 : num = succ m.
dbl : num -> num = [y] succ (succ (succ y)).
add : num -> num = [b] succ (succ (succ b)).
mark : num -> type.
mk : {x : num} mark x.
holds : {y} mark y -> type.
ok1 : holds _ (mk (succ z)).
