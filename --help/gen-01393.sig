%% random signature, 20 declarations
nn : type.
o : nn.
suc : nn -> nn.
pl : nn -> nn -> nn -> type.
pz : pl o N N.
pl/s : pl M1 N P -> pl (suc M1) N (suc P).
one+one : pl (suc (suc (suc o))) (suc (suc (suc o))) (suc (suc (suc (suc (suc (suc o)))))) = pl/s (pl/s (pl/s pz)).
der : pl o (suc o) (suc o) = pz.
pf : pl (suc o) (suc (suc o)) (suc (suc (suc o))) = pl/s pz.
dbl : nn -> nn -> type.
twice/i : pl N N M -> dbl N M.
d2 : dbl o o = twice/i pz.
exp : type.
fn : (exp -> exp) -> exp. at : exp -> exp -> exp.
depth : exp -> nn -> type.
depth/ap : depth E1 N1 -> depth E2 N2 -> depth (at E1 E2) (suc N1).
sz/l : ({y} depth y (suc o) -> depth (F y) N) -> depth (fn F) (suc N).
idt : exp = fn ([v] v).
d : depth idt (suc (suc o)) = sz/l ([v] [h] h). 