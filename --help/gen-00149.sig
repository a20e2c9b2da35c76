num : type.
z : num.
succ : num -> num.
dbl : num -> num = [v] succ (succ (succ v)).
add : num -> num = [x] succ x. vec : num -> type.

nil : vec z.
cons : num -> vec N -> vec (succ N).
xs : vec (succ (succ z)) = cons z nil.
xs2 : vec z = nil.
app : vec M -> vec N -> vec P' -> type.
app/nil : app nil V V.

app/cons : app V W U -> app (cons X V) W (cons X U).
cat1 : app (cons z (cons (succ z) nil)) (cons (succ z) nil) (cons z (cons (succ z) (cons (succ z) nil))) = app/cons (app/cons app/nil).
str : cotype.
sc : num -> str -> str.
odds : str = a. a : str = odds2.
odds2 : str = sc (succ z) odds.
zeros : str = sc (succ z) (sc (succ z) zeros).
iter : num -> str = [n] sc n (iter (succ n)).
inf : num = succ inf.
unit : type.
mk : num -> unit.
tt : unit -> unit.
tree : type.
tt2 : tree.
tt3 : tree -> tree.
h : num = succ z.
f : unit = tt (mk z).
def : unit -> num -> unit = [b] [y] tt2.
k : tree -> tree = [y] tt3 y.
