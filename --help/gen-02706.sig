num : type.   %% comment
nz : num.   %% comment
succ : num -> unknownname.
lab : num -> type.
lbl : {n} lab n. chk : {m} lab m -> type.
ok1 : chk _ (lbl (succ (succ nz))).
