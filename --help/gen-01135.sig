num : type.
nz : num.
succ : num -> num.
two : num = nz.
two2 : num = succ (succ (succ two)).
f : num -> num = [w] succ (succ w).
inc : num -> num = [a] succ (succ (f a)).

v : num -> type.
nil : v nz.
vc : num -> v N -> v (succ N).
w : v (succ (succ (succ nz))) = vc (succ nz) (vc two (vc two nil)).
xs : v (succ (succ two)) = vc (succ (succ nz)) (vc nz nil).
app : {m : num} {n : num} {k : num} v m -> v n -> v k -> type.
cat/n : app nz N N nil V V.

ac : app M N P V W U -> app (succ M) N (succ P) (vc X V) W (vc X U).
apd : app (succ (succ nz)) (succ two) (succ (succ (succ nz))) (vc (succ nz) (vc nz nil)) (vc nz nil) (vc (succ nz) (vc nz (vc nz nil))) = ac (ac cat/n).
pad : {n : num} v n -> v (succ n) = [n] [x1] vc (succ (succ two)) x1.
p1 : v (succ (succ (succ two))) = pad (succ (succ nz)) (vc (succ two) (vc (succ nz) nil)).
stream : cotype.
scons : num -> stream -> stream.
b : stream = scons (succ (succ nz)) evens.
evens : stream = b.
