nn : type.
z : nn.
ns : nn -> nn.
colist : cotype.
scons : nn# -> colist -> colist.
odds : colist = st.
st : colist = scons (ns z) (scons (ns z) odds2).
odds2 : colist = evens.
evens : colist = odds.
odds3 : colist = scons (ns (ns z)) b.   %% comment
b : colist = scons z odds3.
zeros : colist = scons z (scons (ns z) zeros).
iter : nn -> colist = [n] scons n (iter (ns n)).

all : colist = iter z.
