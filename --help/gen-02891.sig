%% random signature, 26 declarations
nn : type.
o : nn.
s : nn -> nn.   %% comment
str : cotype.
sc : nn -> str -> str. a : str = sc (s o) a.
ones : str = sc (s o) ones.
ones2 : str = ones3. ones3 : str = sc (s o) st. st : str = sc o b.
b : str = sc (s o) ones2.
tl : str -> str = [v : nn] sc o v.
loop : str = tl loop.
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm.
sz : tm -> nn -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (s N1).
sl : ({x} sz x (s o) -> sz (F x) N) -> sz (abs F) (s N).
sz1 : sz (abs ([y] y)) (s (s o)) = sl ([y] [k] k).
bool : type.
red : bool. tt : bool -> bool.
node : bool -> nn -> bool.
h : nn -> bool = [y] red.
k : bool -> bool = [x] x.
