%% random signature, 17 declarations
num : type.
z : num.

ns : num -> num.
one : num = z.
add : num -> num = [x] ns (ns x).
add2 : num -> num = [a] ns a.
same : num -> num -> type.

refl : same N N.
pf : same (add2 (ns (ns (ns z)))) (ns (ns (ns (ns one)))) = refl.
q : same (ns (ns one)) (ns (ns one)) = refl.
tree : type.   %% comment
ff : tree -> tree -> tree.
mk : tree -> num -> tree.
unit : type.
ff2 : num -> tree -> unit.   %% comment
g : num -> num = [x] ns (ns z).

k : unit -> num = [y] z.
