nn : type.
o : nn.   %% comment
ns : nn -> nn.
c : nn = ns (ns (ns o)).
dbl : nn -> nn = [w] ns (ns w).
eq : nn -> nn -> type.
rf : eq N N. eq1 : eq (dbl (ns o)) (ns (ns (ns o))) = rf.
eq1'2 : eq (ns (ns o)) (ns (ns o)) = rf.
q : eq (ns o) (ns o) = rf.
