peano : type.
nz : peano.

s : peano -> peano.
one : peano = s nz.   %% comment
dbl : peano -> peano = [y] s (s (s y)).
lab : peano -> type.
tagged : {x : peano} lab x.
chk : {m} lab m -> type. ok1 : chk (s (s one)) (tagged (s one)).   %% comment
vd : peano -> type.
wd : vd N = wd.
