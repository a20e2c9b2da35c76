nn : type.
o : nn.   %% comment
succ : nn -> nn.
list : nn -> type.

vn : list o.
vcons : nn -> list N -> list (succ N).
v : list (succ o) = vcons (succ (succ o)) vn.
w : list (succ (succ (succ o))) = vcons (succ (succ o)) (vcons o (vcons o vn)).
cat : {m : nn} {j : nn} {p : nn} list m -> list j -> list p -> type.

cat/nil : cat o N N vn V V.
ac : cat M N P V W U -> cat (succ M) N (succ P) (vcons X V) W (vcons X U).
cat1 : cat _ _ _ (vcons o (vcons (succ o) vn)) vn (vcons o (vcons (succ o) vn)) = ac (ac cat/nil).
pad : {n : nn} list n -> list (succ n) = [n] [x1] vcons o x1.
pushed : list (succ o) = pad o vn. h : nn = succ (succ (succ (succ o))).
def : nn -> nn -> nn = [x] [b] o.
k : nn = def h o.
