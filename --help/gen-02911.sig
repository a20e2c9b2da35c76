nn : type.
zero : nn.
succ : nn -> nn.
seq : cotype.
scons : nn -> seq -> seq.
odds : seq = st.
st : seq = scons (succ zero) odds2.
odds2 : seq = scons zero odds3.
odds3 : seq = scons (succ (succ zero)) odds.   %% comment
b : seq = scons zero (scons (succ zero) odds4).
odds4 : seq = scons zero (scons zero b).
evens : seq = zeros.
zeros : seq = scons zero evens.
count : nn -> seq = [x] scons x (count (succ x)).
