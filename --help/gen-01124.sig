%% random signature, 27 declarations
nn : type.
zero : nn.
suc : nn -> nn.
c : nn = suc (suc zero).
k : nn = suc (suc c).   %% comment
k2 : nn = suc (suc (suc (suc zero))).
plus2 : nn -> nn = [a] suc (suc (suc a)).
plus2'2 : nn -> nn = [a] suc (suc (suc a)). plus : nn -> nn -> nn -> type.
plus_z : {y : nn} plus zero y y.
plus_s : {m : nn} {n : nn} {p : nn} plus m n p -> plus (suc m) n (suc p).
der : plus (suc (suc (suc zero))) (suc (suc (suc zero))) (suc (suc (suc (suc (suc (suc zero)))))) = plus_s _ _ _ (plus_s (suc zero) (suc (suc (suc zero))) (suc (suc (suc (suc zero)))) (plus_s _ _ _ (plus_z _))).
one+one : plus (suc zero) zero (suc zero) = plus_s zero zero zero (plus_z _).
pf : plus (suc (suc zero)) c (plus2 (suc zero)) = plus_s _ _ _ (plus_s zero (suc (suc zero)) (suc (suc zero)) (plus_z (suc (suc zero)))).
colist : cotype.
scons : nn -> colist -> colist.
odds : colist = scons (suc (suc zero)) evens.   %% comment
evens : colist = odds. a : colist = odds2.
odds2 : colist = scons zero a.
odds3 : colist = scons zero odds3. pre : colist -> colist = [w] scons zero w.
loop : colist = pre loop. tag : nn -> type.   %% comment
tagged : {x : nn} tag x.
holds : {y} tag y -> type.
ok1 : holds _ (tagged c).
