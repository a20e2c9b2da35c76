%% random signature, 22 declarations
nn : type.
zero : nn.
succ : nn -> nn.
three : nn = zero. m : nn = succ zero.

dbl : nn -> nn = [w] succ (succ w).

inc : nn -> nn = [w] succ w.
v : nn -> type.
nil : v zero.
vcons : nn -> v N -> v (succ N).
pair : v (inc (succ zero)) = vcons (succ zero) (vcons (succ three) nil). xs : v (inc (succ three)) = vcons three (vcons (succ (succ three)) nil).
cat : {i : nn} {j : nn} {k : nn} v i -> v j -> v k -> type.
an : cat zero N N nil V V.
ac : cat M N P V W U -> cat (succ M) N (succ P) (vcons X V) W (vcons X U).
ap : cat (succ zero) three (succ zero) (vcons zero nil) nil (vcons zero nil) = ac an.
bool : type.
tt : nn -> bool -> bool.
bool2 : type.
mk : bool2. node : bool2.
f : nn = succ (succ (succ (succ zero))).
