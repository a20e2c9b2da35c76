nn : type.
zero : nn.
suc : nn -> nn. one : nn = suc (suc zero).
f : nn -> nn = [a] suc (suc (suc a)).
list : nn -> type. vn : list zero.
vcons : nn -> list N -> list (suc N). xs : list (suc one) = vcons zero (vcons one (vcons one vn)).
pair : list (suc (suc zero)) = vcons (suc zero) (vcons (suc zero) vn).
cat : {i : nn} {j : nn} {k : nn} list i -> list j -> list k -> type.
cat/n : cat zero N N vn V V.
ac : cat M N P V W U -> cat (suc M) N (suc P) (vcons X V) W (vcons X U).
ap : cat (suc (suc zero)) zero (suc (suc zero)) (vcons (suc (suc zero)) (vcons (suc zero) vn)) vn (vcons (suc (suc zero)) (vcons (suc zero) vn)) = ac (ac cat/n). bool : type.
tt : bool.
node : bool -> bool.
tt2 : bool -> bool.

tree : type.
node2 : nn -> bool -> tree.
ff : tree -> tree.
h : nn = suc zero.
def : bool -> tree -> bool = [w] [y] w.
h2 : bool -> tree -> tree = [a] [y] node2 (suc h) (node (tt2 a)).
