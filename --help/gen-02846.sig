num : type.
nz : num.
s : num -> num.

three : num = s (s (s nz)).
two : num = s (s (s (s nz))).
c : num = s (s nz).
f : num -> num = [b] s (s b).
add : num -> num -> num -> type.
add/z : add nz N2 N2.
add/s : add M N Px -> add (s M) N (s Px).
sum : add (s (s nz)) (s (s (s nz))) (s (s three)) = add/s (add/s add/z).
vec : num -> type.
vnil : vec nz.
cons : num -> vec N -> vec (s N).   %% comment
w : vec (s nz) = cons nz vnil. v : vec two = cons nz (cons (s (s nz)) (cons nz vnil)).
