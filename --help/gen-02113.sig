%% random signature, 17 declarations
num : type.   %% comment
zero : num.
s : num -> num.
seq : cotype.
sc : num -> seq -> seq.
a : seq = sc zero (sc (s (s zero)) a).
odds : seq = sc (s zero) ones. ones : seq = ones2.
ones2 : seq = st.
st : seq = sc (s zero) (sc (s zero) odds). a2 : seq = st2.
st2 : seq = sc (s (s zero)) a2.

up : num -> seq = [n] sc n (up (s n)).
eq : num -> num -> type.
refl : eq N N. eq1 : eq (s (s (s zero))) (s (s zero)) = refl.
g : num -> num -> num = [b] [y] s (s (s zero)).
