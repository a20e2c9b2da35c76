nn : type.
z : nn.
succ : nn -> nn.
c : nn = succ (succ z).
c2 : nn = succ (succ (succ z)).
k : nn = succ (succ z). inc : nn -> nn = [a] succ (succ a).
dbl : nn -> nn = [x] succ (succ (succ x)).
term : type.
abs : (term -> term) -> term.
at : term -> term -> term.
depth : term -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (succ N1). sl : ({y} depth y (succ z) -> depth (F y) N) -> depth (abs F) (succ N).
ex : depth (abs ([v] at (abs ([q] q)) v)) (succ c2) = sl ([v] [h] sa (sl ([q] [g] g)) h).
ex2 : depth (abs ([v] abs ([w] v))) (succ c) = sl ([v] [h] sl ([w] [g] h)). ex3 : depth (abs ([y] y)) k = sl ([y] [h] h).
