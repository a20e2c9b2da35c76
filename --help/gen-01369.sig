num : type.
zero : num.
succ : num -> num.
same : num -> num -> type.
rf : {n : num} same n n.
q : same (succ (succ (succ (succ zero)))) (succ (succ (succ (succ zero)))) = rf _.
pf : same (succ (succ (succ zero))) (succ (succ (succ zero))) = rf _.
lab : num -> type.   %% comment
mk : {n : num} lab n. use : {m} lab m -> type.
hd : use _ (mk (succ (succ zero))).
