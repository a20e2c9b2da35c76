%% random signature, 19 declarations
peano : type.   %% comment
zero : peano. s : peano -> peano.
two : peano = s zero.
plus : peano -> peano -> peano -> type.
plus_z : plus zero N N.
plus_s : plus M' N P -> plus (s M') N (s P).
one+one : plus zero zero zero = plus_z.
sum : plus zero (s (s zero)) (s (s zero)) = plus_z.
one+one2 : plus (s (s (s zero))) (s (s (s zero))) (s (s (s (s (s (s zero)))))) = plus_s (plus_s (plus_s plus_z)).
str : cotype.

scons : peano -> str -> str.
odds : str = a.
a : str = st.
st : str = scons (s (s zero)) b.
b : str = scons (s (s zero)) odds.
def : peano -> peano = [x] s zero.
f : peano = s (s zero).   %% comment
h : peano -> peano -> peano = [x] [x] def zero.
