nn : type. o : nn.
ns : nn -> nn.   %% comment
one : nn = ns (ns o).
dbl : nn -> nn = [a] ns (ns a). inc : nn -> nn = [y] ns y.
exp : type.
fn : (exp -> exp) -> exp.
at : exp -> exp -> exp.
sz : exp -> nn -> type.
sa : sz E1 N1 -> sz E2 N2 -> sz (at E1 E2) (ns N1).
sl : ({x} sz x (ns o) -> sz (F x) N) -> sz (fn F) (ns N).

sz1 : sz (fn ([v] v)) (inc (inc o)) = sl ([v] [h] h). sz1'2 : sz (fn ([v] v)) one = sl ([v] [h] h).
idt : exp = fn ([y] fn ([w] y)).
ex : sz idt (ns one) = sl ([y] [h] sl ([w] [g] h)).
lab : nn -> type.
lbl : {n} lab n.
holds : {y} lab y -> type.
ok1 : holds _ (lbl (ns o)).
unsolved : lab _.
