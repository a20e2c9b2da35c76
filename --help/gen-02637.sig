num : type.
nz : num.
ns : num -> num.
colist : cotype.
scons : num -> colist -> colist.
a : colist = scons (ns (ns nz)) a.
b : colist = scons (ns (ns nz)) odds.
odds : colist = b. inf : num = ns inf.
exp : type.
abs : (exp -> exp) -> exp.
apply : exp -> exp -> exp.
depth : exp -> num -> type.

sa : depth E1 N1 -> depth E2 N2 -> depth (apply E1 E2) (ns N1).
sl : ({y : exp} depth y (ns nz) -> depth (F y) N) -> depth (abs F) (ns N). ex_t : exp = abs ([v] v).
ex : depth ex_t (ns (ns nz)) = sl ([v] [k] k). d : depth (abs ([v] apply (abs ([q] q)) v)) (ns (ns (ns (ns nz)))) = sl ([v] [k] sa (sl ([q] [g] g)) k).
color : type.
mk : num -> num -> color.
node : num -> color. node2 : color.
bool : type.
ff : num -> color -> bool.
h : color -> bool -> color = [y] [w] y.
k : bool = ff nz (mk nz (ns (ns nz))).
k2 : color = h node2 k.
