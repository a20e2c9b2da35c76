%% random signature, 24 declarations
num : type. z : num. succ : num -> num. three : num = succ (succ (succ (succ z))).

one : num = succ z.   %% comment
vect : num -> type.
nil : vect z.
cons : num ;-> vect N -> vect (succ N).
pair : vect (succ (succ (succ z))) = cons z (cons z (cons z nil)).   %% comment
app : {i : num} {j : num} {p : num} vect i -> vect j -> vect p -> type.
an : app _ _ _ nil V V.
ac : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
cat1 : app _ _ _ (cons z nil) (cons (succ (succ z)) (cons (succ z) nil)) (cons z (cons (succ (succ z)) (cons (succ z) nil))) = ac an. eql : vect N -> vect N -> type.
er : eql V V.
eq1 : eql (cons z (cons (succ z) nil)) (cons z (cons (succ z) nil)) = er.
same : num -> num -> type.   %% comment
refl : same N N.
pf : same one (succ z) = refl.
pf2 : same (succ (succ (succ z))) (succ (succ (succ z))) = refl. e : same (succ (succ (succ (succ z)))) (succ (succ (succ (succ z)))) = refl.

p : num -> type.

pc : p (succ one).
isd : p (succ one) = pc.
