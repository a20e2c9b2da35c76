%% random signature, 17 declarations
peano : type.
o : peano. s : peano -> peano.
one : peano = o.
vec : peano -> type.
vnil : vec o.
vc : peano -> vec Nx -> vec (s Nx).
v : vec one = vnil.
v2 : vec (s (s o)) = vc (s (s one)) (vc (s o) vnil).
append : {i : peano} {j : peano} {p : peano} vec i -> vec j -> vec p -> type.   %% comment
an : append _ _ _ vnil V V.
cat/c : append _ _ _ V W U -> append _ _ _ (vc X V) W (vc X U).
cat1 : append o o o vnil vnil vnil = an.
pad : {n : peano} vec n -> vec (s n) = [n] [w] vc (s one) w.
p1 : vec (s o) = pad o vnil.
def : peano -> peano = [a] s a. g : peano -> peano = [x] def o.
