peano : type.

nz : peano. succ : peano -> peano.
m : peano = succ (succ (succ (succ nz))).
f : peano -> peano = [y] succ (succ (succ y)).
add : peano -> peano -> peano -> type. pz : add nz Nx Nx.
add/s : add M N P -> add (succ M) N (succ P).

pf : add (succ nz) (succ nz) (succ (succ nz)) = add/s pz.
der : add nz (succ (succ nz)) (succ (succ nz)) = pz. dbl : peano -> peano -> type.
twice/i : add N N M -> dbl N M.
d2 : dbl nz nz = twice/i pz.   %% comment
lab : peano { type. mk : {x : peano} lab x.
chk : {y} lab y -> type.
ok1 : chk _ (mk (f nz)).
bool : type.
leaf : peano -> bool.
red : peano -> bool.
g : bool -> peano -> bool = [x] [x] red (succ x).
h : bool -> bool = [x] red nz.
k : bool -> peano -> bool = [x] [w] red w.
