%% random signature, 33 declarations
num : type.
nz : num.
ns : num -> num.
c : num = ns (ns (ns nz)).
one : num = ns c. one2 : num = ns (ns nz).
f : num -> num = [w] ns w.
v : num -> type.
vn : v nz.
vc : num -> v N -> v (ns N).
pair : v one2 = vc (ns (ns nz)) (vc (ns (ns nz)) vn).
w : v nz = vn.
cat : {i : num} {n : num} {p : num} v i -> v n -> v p -> type.
cat/n : cat nz N N vn V V.
cat/cons : cat M N P V W U -> cat (ns M) N (ns P) (vc X V) W (vc X U).
apd : cat _ _ _ (vc (ns (ns nz)) vn) vn (vc (ns (ns nz)) vn) = cat/cons cat/n. str : cotype.
cons : num -> str -> str.
st : str = cons one2 (cons (ns nz) a).
a : str = cons nz st.
ones : str = evens.
evens : str = odds.
odds : str = cons nz ones.
evens2 : str = a2.   %% comment
a2 :: str = cons one2 (cons nz evens2).
from : num -> str = [x] from (ns x).
from0 : str = from one2.
tree : type.
tt : num -> num -> tree.

color : type.
tt2 : tree -> color -> color.
leaf : color -> color -> color.
h : tree = tt (ns (ns (ns nz))) nz.
