nn : type.
o : nn.
suc : nn -> nn.
two : nn = suc o.

add : nn -> nn = [a] suc (suc a).
str : cotype.
sc : nn -> str -> str.
evens : str = sc (suc o) evens.
ones : str = odds.
odds : str = ones2.
ones2 : str = sc (suc o) ones.
count : nn -> str = [n] sc n (count (suc n)).
