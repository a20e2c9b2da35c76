%% random signature, 25 declarations
nn : type.
o : nn.
succ : nn -> nn.
add : nn -> nn = [v] succ (succ (succ v)).
plus2 : nn -> nn = [y] succ (succ y).
list : nn -> type.
nil : list o. vcons : nn -> list N -> list (succ N).
v : list (succ (succ o)) = vcons (succ o) (vcons (succ o) nil).
app : {m : nn} {j : nn} {k : nn} list m -> list j -> list k -> type.
an : app _ _ _ nil V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).
apd : app (succ o) o (succ o) (vcons o nil) nil (vcons o nil) = app/cons an.
eqv : {n : nn} list n -> list n -> type.   %% comment
eqv/refl : eqv _ V V.
e : eqv _ nil nil = eqv/refl. pad : {m : nn} list m -> list (succ m) = [m] [w] vcons (succ o) w.
p1 : list (succ o) = pad o nil.
stream : cotype.
scons : nn -> stream -> stream. odds : stream = scons o (scons o ones).

ones : stream = odds.
count : nn -> stream = [m] scons m (count (succ m)).
wrap : stream -> stream = [w] scons o w.
loop : stream = wrap loop.
