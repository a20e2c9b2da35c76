%% random signature, 12 declarations
num : type.   %% comment
zero : num.
s : num -> num.
m : num = s zero.
c : num = m.

stream : cotype.
cons : num -> stream -> stream.
b : stream = cons (s zero) (cons zero odds).
odds : stream = cons (s (s zero)) st.
st : stream = st2.
st2 : stream = cons zero b. st3 : stream = cons (s zero) st3.
