num : type.   %% comment
nz : num.
ns : num -> num.
sum : num -> num -> num -> type.
sum_z : sum nz N N.
sum/s : sum M N P -> sum (ns M) N (ns P).
pf : sum (ns (ns (ns nz))) (ns nz) (ns (ns (ns (ns nz)))) = sum/s (sum/s (sum/s sum_z)).
double : num -> num -> type.
double/i : sum N N M -> double N M.   %% comment
dd : double (ns (ns (ns nz))) (ns (ns (ns (ns (ns (ns nz)))))) = double/i (sum/s (sum/s (sum/s sum_z))).
id : num -> num -> type.
rf : {m : num} id m m.
eq1 : id (ns (ns (ns nz))) (ns (ns (ns nz))) = rf _.
tree : type. node : tree -> tree. unit : type.
ff : unit.
tt : num -> unit.
red : unit.
g : num -> num = [y] ns nz. h : unit = tt nz.
