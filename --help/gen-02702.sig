nn : type.
nz : nn. s : nn -> nn.
v : nn -> type.
nil : v nz. vcons : nn -> v N' -> v (s N').
pair : v (s (s nz)) = vcons (s nz) (vcons (s nz) nil).
w : v (s nz) = vcons nz nil.
grow : {m : nn} v m -> v (s m) = [m] [y1] vcons (s (s nz)) y1.
pushed : v (s (s nz)) = grow (s nz) (vcons (s (s nz)) nil).
