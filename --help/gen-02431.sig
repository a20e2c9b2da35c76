%% random signature, 11 declarations
num : type.
z : num.
s : num -> num. m : num = z.
lab : num -> type.
lbl : {x : num} lab x.
holds : {y} lab y -> type. hd : holds _ (lbl (s (s (s z)))).
h : num -> num -> num = [x] [a] s a.
h2 : num = s z.
m : num = z.
