num : type.
o : num.
succ : num -> num.
m : num = succ (succ o).
k : num = succ (succ (succ o)).
add : num -> num -> num -> type.

add/z : add o N1 N1.   %% comment
ps : add M N P -> add (succ M) N (succ P).
one+one : add o (succ o) (succ o) = add/z.
der : add k m (succ (succ (succ (succ (succ o))))) = ps (ps (ps add/z)).
sum : add o o o = add/z.
der : add k m (succ (succ (succ (succ (succ o))))) = ps (ps (ps add/z)).
twice : num -> num -> type.
di : add N N M -> twice N M.
d2 : twice o o = di add/z.
vec : num -> type.   %% comment
vnil : vec o.
vc : num -> vec N -> vec (succ N).
v : vec (succ o) = vnil.

same : {n : num} vec n -> vec n -> type.
er : {n : num} {w} same n w w.
e : same _ (vc o vnil) (vc o vnil) = er _ _.
