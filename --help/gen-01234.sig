%% random signature, 13 declarations
nn : type.
o : nn.

suc : nn -> nn.
c : nn = suc (suc (suc (suc o))).
k : nn = suc o.
f : nn -> nn = [y] suc (suc y).
f2 : nn -> nn = [a] suc a.
add : nn -> nn -> nn -> type.
pz : {y : nn} add o y y.

add_s : {m : nn} {n : nn} {p : nn} add m n p -> add (suc m) n (suc p).
sum : add o k k = pz (suc o).
pf : add (suc (suc k)) (suc k) (suc (suc (suc (suc k)))) = add_s (suc (suc o)) (suc (suc o)) (suc (suc (suc (suc o)))) (add_s _ _ _ (add_s _ _ _ (pz _))). sum2 : add k (suc (suc k)) (f2 (suc (suc k))) = add_s _ _ _ (pz _).
