peano : type.
o : peano.
s : peano -> peano.
vect : peano -> type.   %% comment
vn : vect o.
vcons : {n : peano} peano -> vect n -> vect (s n). ys : vect (s (s o)) = vcons (s o) (s (s o)) (vcons _ (s (s o)) vn).
cat : {m : peano} {n : peano} {k : peano} vect m -> vect n -> vect k -> type.   %% comment
cat/n : cat o N N vn V V.
ac : cat M N P V W U -> cat (s M) N (s P) (vcons _ X V) W (vcons _ X U). cat1 : cat (s o) (s o) (s (s o)) (vcons _ (s o) vn) (vcons _ (s (s o)) vn) (vcons _ (s o) (vcons _ (s (s o)) vn)) = ac cat/n. same : peano -> peano -> type.

same/refl : {n : peano} same n n.
e : same (s (s (s (s o)))) (s (s (s (s o)))) = same/refl _.
