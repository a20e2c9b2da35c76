nn : type.
o : nn.

succ : nn -> nn.
k : nn = succ (succ (succ (succ o))).
dbl : nn -> nn = [y] succ (succ (succ y)).
f : nn -> nn = [x] succ (dbl x). sum : nn -> nn -> nn -> type.
sum/z : sum o N N.
sum_s : sum M N P -> sum (succ M) N (succ P).
one+one : sum (dbl o) (succ (succ o)) (succ k) = sum_s (sum_s (sum_s sum/z)).
der : sum (succ (succ o)) (succ o) (succ (succ (succ o))) = sum_s (sum_s sum/z).

one+one2 : sum o (succ (succ o)) (succ (succ o)) = sum/z.
double : nn -> nn -> type.
double/i : sum N N M -> double N M.
dd : double (succ (succ o)) (dbl (succ o)) = double/i (sum_s (sum_s sum/z)).

colist : cotype.
sc : nn -> colist -> colist.
a : colist = sc (succ (succ o)) (sc (succ o) a).   %% comment
from : nn -> colist = [n] sc n (from (succ n)).
