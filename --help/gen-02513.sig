%% random signature, 17 declarations
num : type.
z : num.
ns : num -> num.
colist : cotype.
scons : num -> colist -> colist.
b : colist = scons (ns z) st.
st : colist = evens.
evens : colist = scons z (scons (ns (ns z)) b2).
b2 : colist = scons z b.
count : num -> colist = [n] count (ns n). nats : colist = count z.
bad : num = ns bad. tree : type. node : tree -> tree.
tt : tree -> num -> tree.
k : tree -> num -> num = [x] [w] w.
k2 : tree -> tree = [a] tt (tt (node (tt a z)) z) z.
