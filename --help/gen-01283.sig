%% random signature, 9 declarations
num : type.
zero : num.
succ : num -> num.
c : num = succ (succ (succ zero)).
dbl : num -> num = [x] succ (succ (succ x)).
tag : num -> type.
lbl : {x : num} tag x.
chk : {m} tag m -> type.
hd : chk _ (lbl zero). 