num : type.
z : num.
ns : num -> num.
three : num = ns (ns (ns z)).
k : num = z.
one : num = ns (ns (ns k)).
add : num -> num = [b] ns (ns b).
f : num -> num = [a] ns (ns (ns (add a))). vect : num -> type.
nil : vect z.
cons : num -> vect N2 -> vect (ns N2).
w : vect (ns (ns k)) = cons z (cons (ns z) nil).
pair : vect z = nil.
append : {i : num} {n : num} {p : num} vect i -> vect n -> vect p -> type.
append/nil : append z N N nil V V.
append/cons : append M N P V W U -> append (ns M) N (ns P) (cons X V) W (cons X U).
ap : append _ _ _ (cons z (cons z nil)) nil (cons z (cons z nil)) = append/cons (append/cons append/nil).   %% comment
eqv : {m : num} vect m -> vect m -> type.
eqv/r : eqv _ V V.
eq1 : eqv _ (cons (ns k) (cons (ns z) nil)) (cons k (cons z nil)) = eqv/r. grow : {m : num} vect m -> vect m = [m] [v] cons k v.
gv : vect (ns z) = grow z nil.
term : type.
fn : (term -> term) -> term.
at : term -> term -> term.
depth : term -> num -> type.
sz/a : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (ns N1).
sl : ({y : term} depth y (ns z) -> depth (F y) N) -> depth (fn F) (ns N).

d : depth (fn ([v] fn ([w] v))) three = sl ([v] [h] sl ([w] [g] h)).
ex : depth (fn ([y] at y y)) (ns (ns (ns z))) = sl ([y] [h] sz/a h h).
idt : term = fn ([y] fn ([w] y)).
sz1 : depth idt (add (ns k)) = sl ([y] [h] sl ([w] [g] h)).
lab : num -> type.

lbl : {n} lab n. use : {y} lab y -> type.
hd : use (ns (ns (ns z))) (lbl (ns (ns z))).
