%% random signature, 21 declarations
nn : type.
nz : nn. ns : nn -> nn. k : nn = ns nz.   %% comment
three : nn = ns nz.
k2 : nn = ns (ns (ns nz)).
inc : nn -> nn = [v] ns v.
f : nn -> nn = [a] ns (ns (ns (inc a))).
pl : nn -> nn -> nn -> type.
pz : {n : nn} pl nz n n.
ps : {m : nn} {n : nn} {p : nn} pl m n p -> pl (ns m) n (ns p). one+one : pl (ns (ns nz)) (ns (ns nz)) (inc (ns (ns three))) = ps _ _ _ (ps _ _ _ (pz (ns (ns nz)))).
d : pl k (inc (ns (ns nz))) (ns (ns (ns three))) = ps nz (ns (ns (ns nz))) (ns (ns (ns nz))) (pz (ns (ns (ns nz)))).
str : cotype. cons : nn -> str -> str.
odds : str = cons nz a.
a : str = st.
st : str = odds. ones : str = ones.
pre : str -> str = [b] cons nz b.
hh : str = pre hh.
