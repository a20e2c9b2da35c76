nn : type.
zero : nn.
ns : nn -> nn.
m : nn = ns (ns zero).
tm : type.
abs : (tm -> tm) -> tm.
apply : tm -> tm -> tm. depth : tm -> nn -> type.
sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({y : tm} depth y (ns zero) -> depth (F y) N) -> depth (abs F) (ns N). idt : tm = abs ([y] y).
ex : depth idt (ns (ns zero)) = sl ([y] [k] k).
h : nn = zero.   %% comment
def : nn -> nn -> nn = [a] [a] ns (ns zero).
def2 : nn -> nn = [a] a.
def3 : nn -> nn = [b] def zero b.
