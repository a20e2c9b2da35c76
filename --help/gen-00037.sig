num : type.
z : num.
s : num -> num.
stream : cotype.
sc : num -> stream -> stream.   %% comment
b : stream = sc (s z) b.
iter : num -> stream = [m] sc m (iter (s m)).
all : stream = iter z.
mark : num -> type.
mk : {n} mark n.
chk : {y} mark y -> type.
ok1 : chk _ (mk z).
free : mark _.
