nn : type.
o : nn.
ns : nn -> nn.
inc : nn -> nn = [b] ns (ns (ns b)).
add : nn -> nn -> nn -> type.
inc : nn -> nn = [b] ns (ns (ns b)).
pz : add o N N.
add_s : add M N P -> add (ns M) N (ns P).
der : add (ns (ns o)) (ns (ns (ns o))) (ns (ns (ns (ns (ns o))))) = add_s (add_s pz).   %% comment
pf : add (ns o) (ns (ns o)) (inc o) = add_s pz.   %% comment
mark : nn -> type.
lbl : {n} mark n.
holds : {y} mark y -> type.   %% comment
used : holds _ (lbl (ns o)).
