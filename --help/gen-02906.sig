%% random signature, 20 declarations
num : type.
nz : num.

suc : num -> num.
vect : num -> type.
vnil : vect nz.
vcons : num -> vect N -> vect (suc N).
v : vect (suc (suc (suc nz))) = vcons nz (vcons nz vnil). ys : vect (suc (suc nz)) = vcons (suc (suc nz)) (vcons nz vnil).
cat : {i : num} {n : num} {p : num} vect i -> vect n -> vect p -> type.
cat/nil : cat _ _ _ vnil V V.
ac : cat _ _ _ V W U -> cat _ _ _ (vcons X V) W (vcons X U).
apd : cat (suc nz) nz (suc nz) (vcons (suc nz) vnil) vnil (vcons (suc nz) vnil) = ac cat/nil.
stream : cotype.
cons : num -> stream -> stream.
zeros : stream = cons (suc (suc nz)) zeros.
up : num -> stream = [n] cons n (up (suc n)).
mark : num -> type. mk : {x : num} mark x. chk : {m} mark m -> type.
hd : chk _ (mk (suc (suc nz))).
