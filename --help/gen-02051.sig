num : type.
o : num.
ns : num -> num.   %% comment
add : num -> num -> num -> type.
pz : add o N N.
ps : add M N P2 -> add (ns M) N (ns P2).
sum : add (ns o) o (ns o) = ps pz.
der : add (ns (ns o)) (ns (ns o)) (ns (ns (ns (ns o)))) = ps pz.
dbl : num -> num -> type.
twice/i : add N N M -> dbl N M.
dd : dbl (ns o) (ns (ns o)) = twice/i (ps pz).
str : cotype.
sc : num -> str -> str.
ones : str = sc (ns (ns o)) ones.
ones2 : str = sc (ns o) ones2. iter : num -> str = [n] sc n (iter (ns n)).
all : str = iter o.
exp : type.
abs : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> num -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sz/lam : ({x} sz x (ns o) -> sz (F x) N) -> sz (abs F) (ns N).
d : sz (abs ([y] abs ([w] y))) (ns (ns (ns o))) = sz/lam ([y] [k] sz/lam ([w] [g] k)). 