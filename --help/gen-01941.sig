peano : type.
z : peano.
s : peano -> peano. one : peano = z.
three : peano = s (s (s (s z))).

two : peano = three.   %% comment
tag : peano -> type. mk : {x : peano} tag x. use : {y} tag y -> type.
used : use _ (mk (s (s (s z)))).
hx : tag _.
