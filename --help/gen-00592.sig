%% random signature, 8 declarations
num : type.
o : num.
ns : num -> num.
id : num -> num -> type.
rf : id N N.
eq1 : id (ns (ns (ns o))) (ns (ns (ns o))) = rf.
pf : id (ns (ns (ns o))) (ns (ns (ns o))) = rf.
q : id (ns (ns (ns o))) (ns (ns (ns o))) = rf. 