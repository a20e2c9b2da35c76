peano : type.
o : peano. suc : peano -> peano.
v : peano -> type.
nil : v o.
vcons : {m} peano -> v m -> v (suc m).
v2 : v (suc (suc o)) = vcons _ (suc (suc o)) nil.
w : v o = nil.
cat : {i : peano} {n : peano} {p : peano} v i -> v n -> v p -> type.
an : cat o N N nil V V.
ac : cat M N P V W U -> cat (suc M) N (suc P) (vcons _ X V) W (vcons _ X U).   %% comment
ap : cat _ _ _ (vcons _ (suc (suc o)) (vcons _ (suc (suc o)) nil)) nil (vcons _ (suc (suc o)) (vcons _ (suc (suc o)) nil)) = ac (ac an). eqv : {m : peano} v m -> v m -> type.
eqv/r : eqv _ V V.
ev : eqv _ nil nil = eqv/r.
colist : cotype.
scons : peano -> colist -> colist.
st : colist = scons (suc o) st.
zeros : colist = scons (suc o) ones.
ones : colist = scons o (scons o zeros).
count : peano -> colist = [m] count (suc m).   %% comment
term : type.
abs : (term -> term) -> term.
apply : term -> term -> term.
sz : term -> peano -> type.
sz/a : sz E1 N1 -> sz E2 N2 -> sz (apply E1 E2) (suc N1). sz/lam : ({x : term} sz x (suc o) -> sz (F x) N) -> sz (abs F) (suc N).
d : sz (abs ([y] y)) (suc (suc o)) = sz/lam ([y] [h] h).
sz1 : sz (abs ([y] apply y y)) (suc (suc o)) = sz/lam ([y] [h] sz/a h h).
