%% random signature, 31 declarations
peano : type.
o : peano.
suc : peano -> peano.
c : peano = suc (suc (suc o)).
c2 : peano = suc o.
inc : peano -> peano = [b] suc (suc (suc b)).
vect : peano -> type.
vnil : vect o.
vcons : {n : peano} peano -> vect n -> vect (suc n).
xs : vect (suc (suc o)) = vcons _ o vnil.

xs2 : vect (suc (suc o)) = vcons (suc o) o (vcons _ c2 vnil).
app : {i : peano} {j : peano} {k : peano} vect i -> vect j -> vect k -> type.
cat/n : app o N N vnil V V.
ac : app M N P V W U -> app (suc M) N (suc P) (vcons _ X V) W (vcons _ X U).   %% comment
ap : app o o o vnil vnil vnil = cat/n.   %% comment
eqv : {n : peano} vect n -> vect n -> type.
eqv/refl : eqv _ V V.

ev : eqv _ vnil vnil = eqv/refl.
push : {n : peano} vect n -> vect (suc n) = [n] [v] vcons _ c2 v.
gv : vect c2 = push o vnil.   %% comment
tag : peano -> type.
tagged : {n : peano} tag n.
chk : {m} tag m -> type.
used : chk _ (tagged c2).
unsolved : tag _.
color : type.
mk : color.
ff : color -> peano -> color.   %% comment
tt : color. g : peano -> color = [x] ff mk o.
g2 : color -> color = [y] o.
