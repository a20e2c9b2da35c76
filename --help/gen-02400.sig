num : type.
o : num.

s : num -> num.   %% comment
m : num = s (s o).
c : num = o.
k : num = o.
add : num -> num -> num -> type.
add/z : {n : num} add o n n.
add/s : {m : num} {n : num} {p : num} add m n p -> add (s m) n (s p).
sum : add c (s c) (s o) = add/z _.
dbl : num -> num -> type.
di : add Nx Nx M -> dbl Nx M.
sum : add c (s c) (s o) = add/z _.

db : dbl m (s (s (s (s o)))) = di (add/s _ _ _ (add/s o (s (s o)) (s (s o)) (add/z _))).
