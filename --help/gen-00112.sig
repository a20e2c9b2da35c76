num : type.
nz : num.
suc : num -> num.
vect : num -> type.
vnil : vect nz.
cons : num -> vect N1 -> vect (suc N1).
pair : vect (suc (suc (suc (suc nz)))) = cons (suc nz) (cons nz (cons nz vnil)). app : {i : num} {n : num} {k : num} vect i -> vect n -> vect k -> type.
cat/n : app _ _ _ vnil V V.
ac : app _ _ _ V W U -> app _ _ _ (cons X V) W (cons X U).
apd : app _ _ _ (cons (suc (suc nz)) (cons nz vnil)) vnil (cons (suc (suc nz)) (cons nz vnil)) = ac (ac cat/n).
eqv : {n : num} vect n -> vect n -> type. er : {n : num} {v} eqv n v v.
eq1 : eqv (suc (suc nz)) (cons (suc (suc nz)) (cons nz vnil)) (cons (suc (suc nz)) (cons nz vnil)) = er _ _.
grow : {m : num} vect m -> vect (suc m) = [m] [v] cons (suc nz) v.
pushed : vect (suc nz) = grow nz vnil.
