%% random signature, 32 declarations
num : type.

nz : num.

ns : num -> num.   %% comment
vect : num -> type.
vn : vect nz.
vc : {n} num -> vect n -> vect (ns n).
xs : vect (ns (ns (ns nz))) = vc _ (ns nz) (vc nz (ns (ns nz)) vn).
pair : vect (ns (ns (ns nz))) = vc _ nz (vc _ (ns (ns nz)) vn).
cat : {m : num} {n : num} {p : num} vect m -> vect n -> vect p -> type.
an : cat _ _ _ vn V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vc _ X V) W (vc _ X U).

ap : cat _ _ _ (vc _ (ns (ns nz)) vn) vn (vc _ (ns (ns nz)) vn) = cat/c an.
eqv : {n : num} vect n -> vect n -> type.
eqv/r : eqv _ V V.
ev : eqv _ (vc _ (ns nz) vn) (vc _ (ns nz) vn) = eqv/r. push : {m : num} vect m -> vect (ns m) = [m] [w] vc _ (ns nz) w. p1 : vect (ns nz) = push nz vn.
mark : num -> type.
mk : {n} mark n. chk : {y} mark y -> type.
ok1 : chk _ (mk (ns (ns nz))).   %% comment
tree : type.

node : tree.
node2 : tree. bool : type.   %% comment
red : num -> bool -> bool.
leaf : bool -> num -> bool.
f : num -> num = [a] a.
k : num -> num -> tree = [b] [x] node.
h : tree -> num = [x] nz.
vd : num -> type.   %% comment
impl2 : vd N = impl2.
