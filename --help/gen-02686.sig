nat : type.
zero : nat.
s : nat -> nat. three : nat = s (s (s zero)).
f : nat -> nat = [a] s a.
vect : nat -> type.
nil : vect zero. vcons : {m} nat -> vect m -> vect (s m).
pair : vect (s (s zero)) = vcons (s zero) (s zero) (vcons zero (s zero) nil). app : {m : nat} {n : nat} {k : nat} vect m -> vect n -> vect k -> type.
cat/n : app _ _ _ nil V V.
ac : app _ _ _ V W U -> app _ _ _ (vcons _ X V) W (vcons _ X U).
apd : app zero zero zero nil nil nil = cat/n.   %% comment
eql : {n : nat} vect n -> vect n -> type.
eql/refl : eql _ V V.
eq1 : eql zero nil nil = eql/refl.
same : nat -> nat -> type. refl : same N N. eq1'2 : same (f zero) (s zero) = refl.
