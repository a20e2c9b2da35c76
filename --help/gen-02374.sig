%% random signature, 13 declarations
num : type.
o : num.
suc : num -> num.
pl : num -> num -> num -> type.
pl/z : pl o N N.
pl_s : pl M1 N P -> pl (suc M1) N (suc P).
pf : pl o (suc (suc o)) (suc (suc o)) = pl/z. pf2 : pl o (suc (suc (suc o))) (suc (suc (suc o))) = pl/z.
d : pl (suc o) (suc o) (suc (suc o)) = pl_s pl/z.
lab : num -> type. lbl : {n : num} lab n.   %% comment
chk : {m} lab m -> type.
used : chk _ (lbl (suc (suc o))).
