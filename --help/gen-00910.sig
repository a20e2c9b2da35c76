num : type.
zero : num. s : num -> num.
k : num = s (s (s zero)).
one : num = s zero.
m : num = s (s zero).
add : num -> num -> num -> type.
add_z : add zero N N.

add/s : add M N P -> add (s M) N (s P). der : add (s zero) m (s (s (s zero))) = add/s add_z.
sum : add (s (s (s zero))) (s one) (s (s (s (s (s zero))))) = add/s (add/s (add/s add_z)).
der2 : add (s (s (s zero))) one (s (s (s (s zero)))) = add/s (add/s (add/s add_z)).
dbl : num -> num -> type.
dbl/i : add N N M -> dbl N M.
d2 : dbl (s (s one)) (s (s (s (s (s (s (s zero))))))) = dbl/i (add/s (add/s (add/s add_z))).
v : num -> type. vnil : v zero.
cons : num -> v N -> v (s N).
pair : v zero = vnil.
append : v M -> v N' -> v P -> type. append/nil : append vnil V V.
append/cons : append V W U -> append (cons X V) W (cons X U).

ap : append vnil vnil vnil = append/nil.
id : num -> num -> type.
refl : {n : num} id n n.
q : id (s (s (s zero))) (s (s (s zero))) = refl k.   %% comment
