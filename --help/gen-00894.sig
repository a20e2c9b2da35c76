%% random signature, 22 declarations
peano : type.
z : peano.
s : peano -> peano.
k : peano = z.
term : type. fn : (term -> term) -> term.
apply : term -> term -> term.
size : term -> peano -> type.
sa : size E1 N1 -> size E2 N2 -> size (apply E1 E2) (s N1).
sl : ({x} size x (s z) -> size (F x) N) -> size (fn F) (s N).   %% comment
ex : size (fn ([v] apply v v)) (s (s (s z))) = sl ([v] [h] sa h h).
d : size (fn ([v] fn ([w] v))) (s (s (s z))) = sl ([v] [h] sl ([w] [g] h)).
sz1 : size (fn ([v] v)) (s (s z)) = sl ([v] [h] h). unit : type.
node : unit.
tree : type.
node2 : tree -> tree.
leaf : tree.
g : peano -> tree -> unit = [x] [x] node. def : tree -> tree -> tree = [a] [x] a.
h : peano = node2 leaf.
f : peano = s z. 