num : type.
z : num.
s : num -> num.
three : num = s (s z). three2 : num = z.
inc : num -> num = [v] s (s v).
f : num -> num = [b] s (s b).
same : num -> num -> type.
same/refl : {m : num} same m m.
e : same z three2 = same/refl _.
p : num -> type.
pp : p three2.
pq : p z = pp.
tag : num -> type.
tagged : {x : num} tag x.   %% comment
use : {y} tag y -> type. used : use _ (tagged (s z)). 