%% random signature, 13 declarations
peano : type.
z : peano.
s : peano -> peano.   %% comment
add : peano -> peano = [y] s (s (s y)).
str : cotype.
sc : peano -> str -> str. ones : str = sc (s (s z)) (sc (s (s z)) a).
a : str = evens. evens : str = ones.
st : str = sc (s z) (sc (s z) st).
zeros : str = sc (s z) odds.

odds : str = odds2.
odds2 : str = zeros.
