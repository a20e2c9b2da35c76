nat : type.

z : nat.
ns : nat -> nat.   %% comment
vec : nat -> type.
nil : vec z. vcons : nat -> vec N -> vec (ns N). w : vec (ns z) = vcons z nil.
pair : vec (ns (ns (ns z))) = vcons z (vcons (ns (ns z)) (vcons (ns (ns z)) nil)).
append : {i : nat} {j : nat} {k : nat} vec i -> vec j -> vec k -> type. cat/n : append z N N nil V V.
append/cons : append M N P V W U -> append (ns M) N (ns P) (vcons X V) W (vcons X U).
apd : append _ _ _ (vcons z (vcons z nil)) nil (vcons z (vcons z nil)) = append/cons (append/cons cat/n). grow : {m : nat} vec m -> vec (ns m) = [m] [v] vcons (ns (ns z)) v.
p1 : vec (ns z) = grow z nil.
stream : cotype.
cons : nat -> stream -> stream.
odds : stream = cons z odds2.
odds2 : stream = odds.
b : stream = evens.
evens : stream = cons z b.
evens2 : stream = cons (ns (ns z)) a.
a : stream = odds3. odds3 : stream = cons (ns (ns z)) evens2.
