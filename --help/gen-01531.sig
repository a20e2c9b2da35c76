%% random signature, 15 declarations
peano : type.
zero : peano.
suc : peano -> peano. seq : cotype.
cons : peano -> seq -> seq.
odds : seq = cons (suc zero) st.
st : seq = cons (suc zero) odds.
count : peano -> seq = [x] cons x (count (suc x)).
wrap : seq -> seq = [y] cons zero y.
loop : seq = wrap loop.
bool : type.
mk : bool.   %% comment
node : bool -> bool.
tt : bool.
f : peano = zero.
