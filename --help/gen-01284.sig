%% random signature, 29 declarations
peano : type.
zero : peano.
ns : peano -> peano.
three : peano = ns (ns (ns (ns zero))).
one : peano = ns (ns zero).
m : peano = one.
plus2 : peano -> peano = [x] ns (ns (ns x)).
f : peano -> peano = [x] ns (ns (ns x)).
str : cotype.

scons : peano -> str -> str.
b : str = scons (ns zero) st.
st : str = b2.
b2 : str = b.
odds : str = zeros.
zeros : str = scons m odds.
tag : peano -> type.
lbl : {n : peano} tag n.
chk : {y} tag y -> type.
ok1 : chk _ (lbl (ns m)).
color : type.
leaf : peano -> color.
tt : color.
red : peano -> color.
tree : type.
leaf2 : tree.
mk : peano -> color -> tree.
leaf3 : tree.
def : peano -> tree = [y] mk zero tt.
k : tree = leaf3. 