num : type.
z : num.
suc : num -> num.
plus : num -> num -> num -> type.   %% comment
plus/z : {y : num} plus z y y.
plus_s : {m : num} {n : num} {p} plus m n p -> plus (suc m) n (suc p).
d : plus (suc (suc z)) z (suc (suc z)) = plus_s _ _ _ (plus_s _ _ _ (plus/z _)).
sum : plus (suc z) (suc (suc (suc z))) (suc (suc (suc (suc z)))) = plus_s z (suc (suc (suc z))) (suc (suc (suc z))) (plus/z _).
one+one : plus (suc (suc (suc z))) (suc (suc z)) (suc (suc (suc (suc (suc z))))) = plus_s (suc (suc z)) (suc (suc z)) (suc (suc (suc (suc z)))) (plus_s _ _ _ (plus_s _ _ _ (plus/z _))).
impl : num -> type. impl2 : impl N = impl2.
