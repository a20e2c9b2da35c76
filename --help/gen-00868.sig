nn : type.
nz : nn.
ns : nn -> nn.
plus : nn -> nn -> nn -> type.   %% comment
plus/z : {n : nn} plus nz n n.
ps : {m : nn} {n : nn} {p : nn} plus m n p -> plus (ns m) n (ns p).
d : plus (ns (ns (ns nz))) (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = ps _ _ _ (ps _ _ _ (ps nz (ns (ns (ns nz))) (ns (ns (ns nz))) (plus/z _))).
pf : plus nz (ns (ns nz)) (ns (ns nz)) = plus/z _.
colist : cotype.
cons : nn -> colist -> colist.
b : colist = cons (ns nz) b. ones : colist = cons nz (cons nz evens).

evens : colist = ones. st : colist = cons nz zeros.
zeros : colist = st.

