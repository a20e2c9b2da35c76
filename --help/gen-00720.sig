num : type.
nz : num.
suc : num -> num.
m : num = suc (suc nz).
k : num = suc (suc nz).
stream : cotype.
sc : num -> stream -> stream. evens : stream = sc nz (sc m zeros).
zeros : stream = evens2.
evens2 : stream = evens3.
evens3 : stream = sc (suc nz) evens.
count : num -> stream = [n] sc n (count (suc n)).

nats : stream = count m.
tag : num -> type.
tagged : {n : num} tag n.
chk : {y} tag y -> type.   %% comment
ok1 : chk _ (tagged (suc m)).
bool : type.
ff : bool.
mk : bool.
tt : bool.
g : bool = ff.

k2 : num -> num = [b] suc nz.
g2 : num -> bool = [x] mk.
