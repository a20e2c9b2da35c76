%% random signature, 19 declarations
num : type.

z : num.
s : num -> num.   %% comment
three : num = s z.
one : num = z.
m : num = s (s (s z)).
plus2 : num -> num = [v] s (s (s v)).
v : num -> type.
vnil : v z.
vc : num -> v N -> v (s N).
w : v (s (s (s one))) = vc (s one) (vc (s (s z)) (vc (s three) vnil)).
eql : {n : num} v n -> v n -> type.
er : {n : num} {x1} eql n x1 x1.
e : eql (s (s z)) (vc one (vc one vnil)) (vc one (vc one vnil)) = er _ _.
eq : num -> num -> type.
rf : eq N N.

eq1 : eq (s (s (s three))) (s (s (s (s z)))) = rf.
e2 : eq (s m) (s m) = rf.
q : eq (s three) (s (s z)) = rf.
