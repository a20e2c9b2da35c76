peano : type.   %% comment
z : peano.
succ : peano -> peano.
add : peano -> peano = [y] succ (succ (succ y)).
pl : peano -> peano -> peano -> type.
pl/z : pl z N1 N1.
ps : pl M N P -> pl (succ M) N (succ P).
d : pl z (succ (succ z)) (succ (succ z)) = pl/z.

one+one : pl (succ (succ z)) (succ (succ z)) (add (succ z)) = ps (ps pl/z).
der : pl (succ (succ (succ z))) z (add z) = ps (ps (ps pl/z)). double : peano -> peano -> type.   %% comment
double/i : pl Nx Nx M -> double Nx M.
db : double (succ z) (succ (succ z)) = double/i (ps pl/z).
id : peano -> peano -> type.
refl : id N N.
q : id z z = refl.   %% comment
eq1 : id z z = refl.
p : peano { type.

pc : p (succ (succ (succ z))).
pq : p (succ (succ (succ z))) = pc.   %% comment
