nat : type.
z : nat.
ns : nat -> nat.
c : nat = z.
k : nat = ns c. three : nat = z.
f : nat -> nat = [b] ns b.
v : nat -> type.
vnil : v z.

vc : nat -> v N -> v (ns N).
ys : v z = vnil.

ys2 : v k = vc three vnil.
id : nat -> nat -> type.
rf : id N N.
e : id (ns (ns k)) (ns (ns (ns z))) = rf.
q : id (ns (ns z)) (ns k) = rf.
is : nat -> type.

pp : is (f (ns (ns z))).
pd : is (ns (ns (ns z))) = pp.
mark : nat -> type.
lbl : {x} mark x.
holds : {y} mark y -> type.
ok1 : holds _ (lbl (ns three)).
hx : mark _.
