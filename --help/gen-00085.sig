%% random signature, 14 declarations
peano : type.
zero : peano.
ns : peano -> peano.
one : peano = ns (ns zero).
dbl : peano -> peano = [a] ns (ns a).
lab : peano -> type.
lbl : {x} lab x.   %% comment
chk : {m} lab m -> type.
used : chk _ (lbl (ns zero)).

free : lab _.
k : peano -> peano = [b] b. g : peano -> peano = [w] zero.
h : peano -> peano = [w] ns (g (ns (g w))).
f : peano -> peano -> peano = [w] [x] g x.
