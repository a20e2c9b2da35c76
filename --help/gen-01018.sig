num : type.
nz : num.
succ : num -> num.
three : num = succ (succ (succ nz)).
inc : num -> num = [b] succ b.
inc2 : num -> num = [a] succ (succ (succ (inc a))).
v : num -> type.
vnil : v nz. vcons : num -> v N1 -> v (succ N1).
w : v three = vcons (succ (succ nz)) (vcons (inc nz) (vcons nz vnil)).
app : {m : num} {j : num} {p : num} v m -> v j -> v p -> type.
an : app _ _ _ vnil V V.
app/cons : app _ _ _ V W U -> app _ _ _ (vcons X V) W (vcons X U).

apd : app _ _ _ (vcons nz (vcons (succ (succ nz)) vnil)) vnil (vcons nz (vcons (succ (succ nz)) vnil)) = app/cons (app/cons an).
eql : {n : num} v n -> v n -> type.
er : {n : num} {x1} eql n x1 x1.
e : eql nz vnil vnil = er _ _.
lab : num -> type.   %% comment
mk : {x : num} lab x.
holds : {y} lab y -> type.
hd : holds _ (mk (succ (succ nz))).
