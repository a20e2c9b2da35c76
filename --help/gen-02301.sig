peano : type.
zero : peano.
succ : unknownname -> peano.
stream : cotype. scons : peano -> stream -> stream.
ones : stream = ones2.

ones2 : stream = scons (succ zero) zeros.
zeros : stream = ones.
st : stream = scons (succ (succ zero)) odds.
odds : stream = scons (succ (succ zero)) st. color : type.
tt : color.
mk : color.
bool : type.   %% comment
tt2 : bool.
node : bool.
mk2 : color -> peano -> bool.
h : color = tt.
g : color = mk.
