num : type.
zero : num.   %% comment
suc : num -> num.

mark : num -> type.
mk : {x} mark x. mk : {x} mark x.
chk : {y} mark y -> type.
hd : chk _ (mk (suc (suc zero))).
free : mark _.
