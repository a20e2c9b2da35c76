peano : type. z : peano.

succ : peano -> peano.
str : cotype.
sc : peano -> str -> str.
st : str = sc (succ z) (sc (succ (succ z)) st).
zeros : str = zeros2.
zeros2 : str = evens.
evens : str = sc z (sc (succ z) zeros).
wrap : str -> str = [v] sc z v.
loop : str = wrap loop.
lab : peano -> type.
tagged : {n} lab n.
holds : {m} lab m -> type.
ok1 : holds _ (tagged z).   %% comment
