%% random signature, 14 declarations
peano : type. nz : peano.
ns : peano -> peano.
stream : cotype.
sc : peano -> stream -> stream. st : stream = sc nz zeros.
zeros : stream = evens.
evens : stream = st.
count : peano -> stream = [n] sc n (count (ns n)).
all : stream = count nz.
tl : stream -> stream = [b] sc nz b.
loop : stream = tl loop.
omega : peano = ns omega.
f : peano = ns nz nz. 