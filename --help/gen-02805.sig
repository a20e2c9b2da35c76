nn : type.
nz : nn.
suc : nn -> nn.
three : nn = suc (suc nz).
two : nn = nz.
k : nn = suc three.
dbl : nn -> nn = [y] suc y.
dbl2 : nn -> nn = [a] suc (suc a).
str : cotype. sc : nn -> str -> str.
st : str = b.
b : str = odds.
odds : str = sc nz (sc nz st).
a : str = sc two zeros.   %% comment
zeros : str = sc (suc two) (sc two ones).
ones : str = sc (suc (suc nz)) odds2.
odds2 : str = a.   %% comment
tl : str -> str = [v] sc nz v.
hh : str = tl hh.

exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
sz : exp -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sz/l : ({y} sz y (suc nz) -> sz (F y) N) -> sz (abs F) (suc N).
idt : exp = abs ([y] apply (abs ([q] q)) y).
ex : sz idt (suc (suc three)) = sz/l ([y] [h] sz/a (sz/l ([q] [g] g)) h).
term1 : exp = abs ([y] apply y y).
d : sz term1 (suc (suc (suc nz))) = sz/l ([y] [h] sz/a h h).
