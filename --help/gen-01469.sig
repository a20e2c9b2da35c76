num : type.
zero : num.
ns : num -> num.
three : num = ns (ns (ns zero)).
one : num = ns zero.
add : num -> num = [y] ns y. add2 : num -> num -> num -> type.
add2/z : add2 zero Nx Nx.
add2/s : add2 M1 N P -> add2 (ns M1) N (ns P).
one+one : add2 (ns (ns zero)) (ns (ns zero)) (ns (ns (ns (ns zero)))) = add2/s (add2/s add2/z).
dbl : num -> num -> type.
dbl/i : add2 N N M1 -> dbl N M1.   %% comment
d2 : dbl (ns (ns zero)) (ns three) = dbl/i (add2/s (add2/s add2/z)).
term : type.

abs : (term -> term) -> term. apply : term -> term -> term.   %% comment
depth : term -> num -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({y : term} depth y (ns zero) -> depth (F y) N) -> depth (abs F) (ns N).
idt : term = abs ([v] v).
sz1 : depth idt (ns one) = sl ([v] [h] h).
d : depth (abs ([v] abs ([w] v))) (add (ns (ns zero))) = sl ([v] [h] sl ([w] [g] h)).
tree : type.
red : tree.
tt : tree. tt2 : tree -> num -> tree. color : type. ff : color.
ff2 : num -> color.

f : tree = tt.
k : color = ff.   %% comment
f2 : color -> num -> color = [a] [y] ff2 y.
