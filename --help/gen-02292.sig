nn : type.
nz : nn.
succ : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : {n} plus nz n n.
plus/s : {m : nn} {n : nn} {p} plus m n p -> plus (succ m) n (succ p).
sum : plus (succ (succ (succ nz))) (succ (succ nz)) (succ (succ (succ (succ (succ nz))))) = plus/s (succ (succ nz)) (succ (succ nz)) (succ (succ (succ (succ nz)))) (plus/s _ _ _ (plus/s _ _ _ (pz _))).

der : plus (succ (succ (succ nz))) (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = plus/s _ _ _ (plus/s _ _ _ (plus/s _ _ _ (pz _))).   %% comment
mark : nn -> type.   %% comment
lbl : {x} mark x.   %% comment
chk : {y} mark y -> type.
ok1 : chk (succ (succ (succ (succ nz)))) (lbl (succ (succ (succ nz)))).
