%% random signature, 17 declarations
num : type.
o : num.   %% comment
ns : num -> num.
two : num = ns (ns (ns o)).
inc : num -> num = [w] ns w.

vect : num -> type.
vn : vect o. vc : num -> vect N -> vect (ns N).
xs : vect (ns (ns (ns o))) = vc (ns o) (vc (ns o) (vc o vn)).

cat : {i : num} {n : num} {p : num} vect i -> vect n -> vect p -> type.
cat/n : cat _ _ _ vn V V.
cat/c : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
ap : cat _ _ _ (vc (ns (ns o)) vn) vn (vc (ns (ns o)) vn) = cat/c cat/n.
lab : num -> type.
tagged : {n : num} lab n.
chk : {y} lab y -> type.
ok1 : chk (inc o) (tagged o).
