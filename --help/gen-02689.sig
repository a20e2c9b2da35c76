num : type. z : num.
ns : num -> num.
c : num = z.
plus : num -> num -> num -> type.
pz : plus z N2 N2.
plus/s : plus M2 N P -> plus (ns M2) N (ns P).
d : plus (ns (ns (ns z))) (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = plus/s (plus/s (plus/s pz)).
twice : num -> num -> type.   %% comment
twice/i : plus N N M -> twice N M.
db : twice (ns (ns (ns z))) (ns (ns (ns (ns (ns (ns z)))))) = twice/i (plus/s (plus/s (plus/s pz))).
id : num -> num -> type.
id/refl : {m : num} id m m.
pf : id c z = id/refl _.
e : id (ns (ns z)) (ns c) = id/refl _. 