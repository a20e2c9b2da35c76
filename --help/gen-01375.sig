%% random signature, 13 declarations
peano : type. o : peano.
succ : peano -> peano.
k : peano = succ (succ o).
f : peano -> peano = [a] succ a.
plus : peano -> peano -> peano -> type.
plus/z : plus o Nx Nx.
plus/s : plus M2 N P -> plus (succ M2) N (succ P).
one+one : plus (succ (succ (succ o))) (succ (succ o)) (succ (succ (succ k))) = plus/s (plus/s (plus/s plus/z)).
twice : peano -> peano -> type.
twice/i : plus N2 N2 M -> twice N2 M.
db : twice o o = twice/i plus/z.
k2 : peano -> peano -> peano = [b] [y] b.
