num : type.   %% comment
nz : num.
ns : num -> num.
k : num = ns (ns (ns (ns nz))).
add : num -> num = [v] ns (ns v).   %% comment
f : num -> num = [a] ns (ns (ns a)). def : num = nz.
