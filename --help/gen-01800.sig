%% random signature, 13 declarations
peano : type.
o : peano.

suc : peano -> peano.
inc : peano -> peano = [b] suc b.
dbl : peano -> peano = [w] suc (suc (suc (inc w))).
plus : peano -> peano -> peano -> type.
pz : {n} plus o n n.

plus_s : {m : peano} {n : peano} {p : peano} plus m n p -> plus (suc m) n (suc p). d : plus (suc o) (suc (suc (suc o))) (suc (suc (suc (suc o)))) = plus_s o (suc (suc (suc o))) (suc (suc (suc o))) (pz _).   %% comment
d2 : plus (inc (suc (suc o))) o (suc (suc (suc o))) = plus_s (suc (suc o)) o (suc (suc o)) (plus_s _ _ _ (plus_s o o o (pz _))).
twice : peano -> peano -> type.
di : plus Nx Nx M -> twice Nx M.
db : twice (inc (suc o)) (suc (suc (suc (suc o)))) = di (plus_s _ _ _ (plus_s _ _ _ (pz _))).
