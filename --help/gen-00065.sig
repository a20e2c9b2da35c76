nn : type.
zero : nn.
s : nn -> nn.
pl : nn -> nn -> nn -> type.
pl/z : pl zero N N.
ps : pl M N P2 -> pl (s M) N (s P2). one+one : pl zero (s zero) (s zero) = pl/z.
sum : pl (s zero) (s (s zero)) (s (s (s zero))) = ps pl/z.
d : pl zero (s zero) (s zero) = pl/z. dbl : nn -> nn -> type.
dbl/i : pl N N M -> dbl N M.
db : dbl zero zero = dbl/i pl/z.
str : cotype. sc : nn -> str -> str.
b : str = sc (s (s zero)) b.
odds : str = sc (s zero) odds.
zeros : str = sc (s (s zero)) zeros.
from : nn -> str = [m] sc m (from (s m)).
tag : nn -> type.
lbl : {n} tag n.
holds : {m} tag m -> type. ok1 : holds _ (lbl (s (s (s zero)))).
free : tag _. 