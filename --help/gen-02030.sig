nat : type.
o : nat.
s : nat -> nat.
vect : nat -> type. nil : vect o.
vc : nat -> vect N -> vect (s N).
pair : vect (s (s (s o))) = vc (s (s o)) (vc o (vc (s o) nil)).
w : vect (s o) = vc o nil.   %% comment
cat : {m : nat} {j : nat} {p : nat} vect m -> vect j -> vect p -> type.
cat/nil : cat o N N nil V V.
ac : cat M N P V W U -> cat (s M) N (s P) (vc X V) W (vc X U).
apd : cat (s (s o)) (s (s o)) (s (s (s (s (s o))))) (vc (s o) (vc o nil)) (vc (s o) (vc o nil)) (vc (s o) (vc o (vc (s o) (vc o (vc o nil))))) = ac (ac cat/nil).

