nn : type.
zero : nn.
succ : nn -> nn.
three : nn = succ (succ zero).
c : nn = succ (succ (succ zero)).
one : nn = zero.
plus : nn -> nn -> nn -> type. plus_z : plus zero N N.
ps : plus M N Px -> plus (succ M) N (succ Px).
d : plus zero (succ (succ zero)) three = plus_z.
one+one : plus (succ three) (succ zero) (succ (succ (succ (succ zero)))) = ps (ps (ps plus_z)).
sum : plus (succ (succ zero)) one three = ps (ps plus_z).
