peano : type.
o : peano.
s : peano -> peano.

lab : peano -> type.
mk : {x} lab x.
chk : {m} lab m -> type.
hd : chk _ (mk o). 