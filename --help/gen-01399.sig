%% random signature, 16 declarations
num : type.
nz : num.
succ : num -> num.
k : num = succ nz.
one : num = succ (succ k).
k2 : num = nz.
dbl : num -> num = [a] succ (succ (succ a)).
plus : num -> num -> num -> type.   %% comment
plus_z : plus nz N N.
plus_s : plus M1 N P -> plus (succ M1) N (succ P).   %% comment
sum : plus (succ (succ k)) k2 (dbl nz) = plus_s (plus_s (plus_s plus_z)).
one+one : plus (succ k) (succ (succ (succ nz))) (succ (succ (succ (succ (succ k2))))) = plus_s (plus_s plus_z).
sum2 : plus (succ nz) (succ (succ nz)) (succ (succ k)) = plus_s plus_z.
twice : num -> num -> type.
twice/i : plus N2 N2 M -> twice N2 M. db : twice (succ k) (succ (succ (succ (succ nz)))) = twice/i (plus_s (plus_s plus_z)).
