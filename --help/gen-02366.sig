nn : type.
nz : nn.
s : nn -> nn.
add : nn -> nn -> nn -> type. pz : {y} add nz y y.
add/s : {m : nn} {n : nn} {p} add m n p -> add (s m) n (s p).
one+one : add (s nz) (s (s nz)) (s (s (s nz))) = add/s _ _ _ (pz (s (s nz))). sum : add (s (s (s nz))) (s nz) (s (s (s (s nz)))) = add/s _ _ _ (add/s _ _ _ (add/s _ _ _ (pz _))).
one+one2 : add (s (s (s nz))) nz (s (s (s nz))) = add/s _ _ _ (add/s _ _ _ (add/s _ _ _ (pz _))).
twice : nn -> nn -> type.
twice/i : add Nx Nx M -> twice Nx M.
dd : twice nz nz = twice/i (pz nz).
bool : type.
ff : nn -> bool. tt : nn -> nn -> bool.
node : bool.
def : bool -> bool -> nn = [w] [a] nz.
def2 : bool = tt (def node node) (s nz).

f : nn = s nz.
f2 : nn -> bool = [w : nn] node. 