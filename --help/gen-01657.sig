num : type.
o : num. s : num -> num.
m : num = s (s (s (s o))).
c : num = s (s (s o)).   %% comment
m2 : num = s (s (s o)).
add : num -> num = [b] s (s (s b)).
dbl : num -> num = [w] s (s (s (add w))). add2 : num -> num -> num -> type.
add2_z : {y} add2 o y y. add2/s : {m : num} {n : num} {p : num} add2 m n p -> add2 (s m) n (s p).
sum : add2 (s (s (s o))) (s (s o)) (s (s m2)) = add2/s _ _ _ (add2/s _ _ _ (add2/s _ _ _ (add2_z _))).

one+one : add2 o o (s o) = add2_z o.
