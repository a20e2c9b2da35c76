num : type.
zero : num.
s : num -> num.
add : num -> num -> num -> type.
add/z : {y : num} add zero y y.
add_s : {m : num} {n : num} {p : num} add m n p -> add (s m) n (s p).
pf : add (s (s (s zero))) (s (s (s zero))) (s (s (s (s (s (s zero)))))) = add_s _ _ _ (add_s _ _ _ (add_s zero (s (s (s zero))) (s (s (s zero))) (add/z _))).
d : add zero (s zero) (s zero) = add/z _. pf2 : add (s zero) (s zero) (s (s zero)) = add_s _ _ _ (add/z _).
eq : num -> num -> type.
rf : eq N N.
eq1 : eq (s (s zero)) (s (s zero)) = rf.
q : eq zero zero = rf.
