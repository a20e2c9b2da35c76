nn : type.
z : nn. ns : nn -> nn.
m : nn = ns (ns z).
m2 : nn = m.
three : nn = ns (ns (ns (ns z))).   %% comment
sum : nn -> nn -> nn -> type.
sum/z : sum z N N.
sum_s : sum Mx N P -> sum (ns Mx) N (ns P).
pf : sum z z z = sum/z.
d : sum (ns m2) z (ns m2) = sum_s (sum_s (sum_s sum/z)) z.
d2 : sum m2 m2 (ns (ns m2)) = sum_s (sum_s sum/z).
twice : nn -> nn -> type.
twice/i : sum N N M -> twice N M.

dd : twice z z = twice/i sum/z.
