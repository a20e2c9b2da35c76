num : type.

zero : num.
succ : num -> num.
inc : num -> num = [w] succ (succ w). tag : num -> type.

mk : {x : num} tag x.
chk : {y} tag y -> type.
hd : chk _ (mk (succ zero)).
