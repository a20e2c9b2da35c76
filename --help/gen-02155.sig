peano : type.   %% comment
o : peano.
s : peano -> peano.
id : peano -> peano -> type.

rf : id N N.
pf : id (s (s (s (s o)))) (s (s (s (s o)))) = rf.
e : id (s (s (s o))) (s (s (s o))) = rf.
q : id o o = rf.
unit : type.
ff : unit. red : unit.
tree : type.
node : tree -> tree -> tree.
mk : tree.
f : tree -> peano = [x] s (s (s (s o))).
f2 : unit = red.
def : tree -> unit = [w] red. 