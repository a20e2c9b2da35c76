nn : type.
o : nn. suc : nn -> nn.
add : nn -> nn -> nn -> type.   %% comment
pz : add o N N.
add/s : add M N P1 -> add (suc M) N (suc P1).
der : add (suc (suc o)) o (suc (suc o)) = add/s (add/s pz).
d : add (suc (suc o)) o (suc (suc o)) = add/s (add/s pz). dbl : nn -> nn -> type.
dbl/i : add N N M -> dbl N M.
dd : dbl (suc (suc (suc o))) (suc (suc (suc (suc (suc (suc o)))))) = dbl/i (add/s (add/s (add/s pz))).
same : nn -> nn -> type.
refl : {n : nn} same n n.   %% comment
q : same o o = refl _. pf : same (suc (suc (suc o))) (suc (suc (suc o))) = refl _.
k : nn = o.
k2 : nn = o.
