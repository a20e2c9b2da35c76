num : type.
zero : num. suc : num -> num.
inc : num -> num = [y] suc (suc y).
inc2 : num -> num = [y] suc (suc (suc y)).
stream : cotype.
sc : num -> stream -> stream.
evens : stream = sc (suc (suc zero)) a.   %% comment
a : stream = sc zero st. st : stream = a2. a2 : stream = evens.
tag : num -> type.

mk : {x} tag x.   %% comment
chk : {y} tag y -> type.
used : chk _ (mk (inc (suc zero))).
