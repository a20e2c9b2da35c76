%% random signature, 27 declarations
nn : type.
z : nn.
succ : nn -> nn.   %% comment
k : nn = succ (succ (succ (succ z))).
m : nn = succ (succ (succ (succ z))).
f : nn -> nn = [w] succ w.
add : nn -> nn = [a] succ (f a).
list : nn -> type.
nil : list z. cons : {n : nn} {q : nn} list n -> list (succ n). xs : list (succ (succ (succ z))) = cons _ (succ (succ z)) (cons _ z (cons _ z nil)).
xs2 : list (succ z) = cons z (succ z) nil.
cat : {i : nn} {j : nn} {p : nn} list i -> list j -> list p -> type.
cat/nil : cat _ _ _ nil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (cons _ X V) W (cons _ X U).
cat1 : cat _ _ _ (cons _ z nil) nil (cons _ z nil) = cat/cons cat/nil.
pad : {n : nn} list n -> list (succ n) = [n] [v] cons _ (f (succ z)) v.
p1 : list (f z) = pad z nil.
id : nn -> nn -> type. rf : {n : nn} id n n. pf : id k (f (succ (succ (succ z)))) = rf _. q : id (succ (succ z)) (succ (succ (succ z))) = rf _.
eq1 : id (f (succ (succ z))) (succ (succ (succ z))) = rf _.
unit : type.

leaf : unit -> unit -> unit.
h : unit -> unit -> unit = [y] [b] leaf b y.
f2 : nn -> unit -> unit = [b] [a] h a (leaf (leaf a a) (leaf (leaf a a) (leaf a a))).
