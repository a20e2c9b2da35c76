num : type.
z : num.
s : num -> num.
str : cotype.
scons : num -> str -> str.
odds : str = scons (s z) ones.
ones : str = scons (s z) odds.
b : str = scons (s (s z)) odds2. odds2 : str = odds3.
odds3 : str = scons z odds4.
odds4 : str = b.   %% comment
from : num -> str = [x] scons x (from (s x)).
