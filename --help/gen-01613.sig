nn : type.
o : nn.
succ : nn -> nn.
m : nn = succ (succ (succ (succ o))).
three : nn = m. add : nn -> nn = [x] succ (succ (succ x)).
sum : nn -> nn -> nn -> type.
sum_z : sum o N' N'.
ps : sum M N P -> sum (succ M) N (succ P).

one+one : sum (succ o) (succ o) (succ (succ o)) = ps sum_z. d : sum (succ (succ o)) (succ (succ (succ o))) (add (succ (succ o))) = ps (ps sum_z). der : sum (succ (succ (succ o))) (add o) (succ (succ m)) = ps (ps (ps sum_z)).
dbl : nn -> nn -> type.
di : sum N N M -> dbl N M.
db : dbl o o = di sum_z.
