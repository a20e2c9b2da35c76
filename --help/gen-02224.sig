nn : type.
nz : nn.
ns : nn -> nn. vect : nn -> type.
nil : vect nz.
vc : nn -> vect N -> vect (ns N).
pair : vect (ns (ns nz)) = vc (ns nz) (vc (ns (ns nz)) nil).
v : vect (ns (ns (ns nz))) = vc (ns nz) (vc nz (vc nz nil)).
cat : {m : nn} {j : nn} {k : nn} vect m -> vect j -> vect k -> type.
cat/nil : cat _ _ _ nil V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U). ap : cat (ns nz) nz (ns nz) (vc (ns (ns nz)) nil) nil (vc (ns (ns nz)) nil) = ac cat/nil.
eqv : {m : nn} vect m -> vect m -> type.

eqv/r : eqv _ V V.
eq1 : eqv _ nil nil = eqv/r.
lab : nn -> type.
mk : {n : nn} lab n.
chk : {m} lab m -> type.
ok1 : chk _ (mk (ns nz)).
tree : type.
node : tree. leaf : tree.
k : tree -> nn = [x] ns (ns nz).

g : tree = node.
def : nn -> nn -> nn = [y] [y] k leaf.

h : tree -> tree = [b] b.
