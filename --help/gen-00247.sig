%% random signature, 8 declarations
nn : type.   %% comment
z : nn.
succ : nn -> nn.
v : nn -> type.
vnil : v z.
vcons : nn -> v N -> v (succ N). xs : v (succ (succ z)) = vcons z (vcons z vnil).
pair : v (succ z) = vcons (succ (succ z)) vnil.
