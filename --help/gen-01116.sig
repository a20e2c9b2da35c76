%% random signature, 9 declarations
num : type.
zero : num.
s : num -> num. c : num = s zero.
plus2 : num -> num = [x] s x.
lab : num -> type.
lbl : {x : num} lab x. chk : {m} lab m -> type.
hd : chk _ (lbl (s c)). 