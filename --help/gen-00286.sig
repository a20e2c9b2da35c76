%% random signature, 21 declarations
nn : type.
zero : nn.
s : nn -> nn.
plus : nn -> nn -> nn -> type.
plus_z : {n} plus zero n n.
ps : {m : nn} {n : nn} {p : nn} plus m n p -> plus (s m) n (s p).
der : plus zero (s (s (s zero))) (s (s (s zero))) = plus_z _.
pf : plus (s zero) (s (s zero)) (s (s (s zero))) = ps zero (s (s zero)) (s (s zero)) (plus_z _).
d : plus (s zero) (s zero) (s (s zero)) = ps _ _ _ (plus_z _).
dbl : nn -> nn -> type.
twice/i : plus N' N' M -> dbl N' M.
dd : dbl (s (s zero)) (s (s (s (s zero)))) = twice/i (ps _ _ _ (ps _ _ _ (plus_z (s (s zero))))).   %% comment
v : nn -> type.
vnil : v zero. vcons : nn -> v N -> v (s N).
xs : v (s zero) = vcons (s zero) vnil.
ys : v zero = vnil.
app : {m : nn} {j : nn} {p : nn} v m -> v j -> v p -> type.
an : app zero N N vnil V V.
ac : app M N P V W U -> app (s M) N (s P) (vcons X V) W (vcons X U). apd : app zero zero zero vnil vnil vnil = an.
