%% random signature, 18 declarations
nn : type.
zero : nn.
succ : nn -> nn.
c : nn = succ (succ (succ (succ zero))).

one : nn = zero.
k : nn = zero.
plus2 : nn -> nn = [x] succ x.
vect : nn -> type.
nil : vect zero.
vcons : nn -> vect N -> vect (succ N). w : vect zero = nil.
pair : vect one = nil.

tag : nn -> type.
tagged : {x : nn} tag x.
chk : {y} tag y -> type.
hd : chk _ (tagged (succ (succ (succ zero)))). unsolved : tag _.   %% comment
g : nn -> nn = [b] succ (succ zero).   %% comment
