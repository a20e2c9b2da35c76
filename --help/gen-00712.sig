%% random signature, 13 declarations
nn : type.
o : nn.
suc : nn -> nn.
dbl : nn -> nn = [a] suc a.
stream : cotype. sc : nn -> stream -> stream.
a : stream = st.
st : stream = sc (suc (suc o)) (sc (suc (suc o)) b).
b : stream = sc o (sc (suc (suc o)) b2).
b2 : stream = a. up : nn -> stream = [n] sc n (up (suc n)).   %% comment
pre : stream -> stream = [v] sc o v.
hh : stream = pre hh.
