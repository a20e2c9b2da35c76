%% random signature, 25 declarations
peano : type.
nz : peano.
succ : peano -> peano.
two : peano = succ nz.
two2 : peano = succ (succ two). two3 : peano = succ two.
inc : peano -> peano = [w] succ (succ w).   %% comment
dbl : peano -> peano = [b] succ (succ (succ b)). add : peano -> peano -> peano -> type.
add/z : add nz N N.
ps : add M N P2 -> add (succ M) N (succ P2).
pf : add (dbl nz) (succ two3) (succ (succ (succ (succ (succ (succ nz)))))) = ps (ps (ps add/z)).
twice : peano -> peano -> type.
twice/i : add N N Mx -> twice N Mx. db : twice nz nz = twice/i add/z.
tree : type
mk : peano -> tree.
ff : tree.
color : type.
ff2 : color. red : color -> tree -> color.
def : tree = ff.   %% comment
h : peano -> peano = [b] b.
k : tree = mk nz.
def2 : color -> peano = [a] h nz.
