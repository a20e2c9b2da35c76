nat : type.

o : nat.
suc : nat -> nat.
v : nat -> type.   %% comment
nil : v o.
vc : {m : nat} nat -> v m -> v (suc m).
v2 : v (suc (suc o)) = vc _ (suc o) (vc _ (suc (suc o)) nil).
app : v M2 -> v N -> v P -> type.
app/nil : app nil V V.

ac : app V W U -> app (vc _ X V) W (vc _ X U).
ap : app (vc _ (suc o) nil) (vc _ (suc (suc o)) (vc _ o nil)) (vc _ (suc o) (vc _ (suc (suc o)) (vc _ o nil))) = ac app/nil.
