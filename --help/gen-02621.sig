nn : type.
z : nn.
s : nn -> nn.
m : nn = s (s z).
pl : nn -> nn -> nn -> type.
pl/z : pl z N N.
pl/s : pl M N P -> pl (s M) N (s P).
der : pl (s z) (s (s z)) (s m) = pl/s pl/z.
pf : pl m m (s (s (s (s z)))) = pl/s (pl/s pl/z).
stream : cotype.
sc : nn -> stream -> stream.
st : stream = sc z (sc m zeros). zeros : stream = st.
a : stream = zeros2.
zeros2 : stream = sc m b. b : stream = sc (s (s z)) (sc (s z) b2).
b2 : stream = sc (s z) (sc z a).
iter : nn -> stream = [n] sc n (iter (s n)).
