nn : type.
z : nn.
suc : nn -> nn.

colist : cotype.
cons : nn -> colist -> colist.
zeros :: colist = st.
st : colist = cons z zeros2.
zeros2 : colist = cons z zeros.
a : colist = evens.   %% comment
evens : colist = cons (suc z) a.
count : nn -> colist = [x] cons x (count (suc x)).
nats : colist = count z.
