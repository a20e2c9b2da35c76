%% random signature, 9 declarations
num : type.
zero : num.
ns : num -> num.
c : num = ns (ns zero).
plus2 : num -> num = [b] ns (ns b).
tag : num -> type.
mk : {n : num} tag n. use : {m} tag m -> type.
hd : use _ (mk (ns zero)).
