nat : type.
z : nat.
suc : nat -> nat.
m : nat = z.
c : nat = suc (suc (suc z)).
inc : nat -> nat = [v] suc v.
vect : nat -> type.
nil : vect z.
cons : nat -> vect N -> vect (suc N).
w : vect (suc (suc m)) = cons z (cons (suc z) nil).   %% comment
v : vect m = nil.
append : {i : nat} {j : nat} {p : nat} vect i -> vect j -> vect p -> type.
an : append z N N nil V V.
append/cons : append M N P V W U -> append (suc M) N (suc P) (cons X V) W (cons X U).
cat1 : append (inc m) z (suc m) (cons (suc (suc z)) nil) nil (cons (suc (suc z)) nil) = append/cons an.
eql : {n : nat} vect n -> vect n -> type.
eql/refl : {n : nat} {y1} eql n y1 y1.
e : eql _ (cons (suc m) (cons (suc (suc m)) nil)) (cons (suc m) (cons (suc (suc m)) nil)) = eql/refl _ _.   %% comment
