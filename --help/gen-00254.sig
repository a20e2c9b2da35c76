nn : type.
z : nn.
succ : nn -> nn.
list : nn -> type.
nil : list z.
vc : nn -> list N -> list (succ N).
pair : list (succ (succ (succ z))) = vc (succ z) (vc (succ (succ z)) (vc (succ (succ z)) nil)).
pair2 : list (succ z) = vc (succ (succ z)) nil.
