%% random signature, 15 declarations
peano : type.
o : peano.
ns : peano -> peano.
c : peano = ns o.
three : peano = o.   %% comment
c2 : peano = three.
colist : cotype.
sc : peano -> colist -> colist.
evens : colist = sc (ns (ns o)) b.
b : colist = sc o a.
a : colist = evens.
st : colist = evens2.
evens2 : colist = sc (ns (ns c2)) st.   %% comment
pre : colist -> colist = [x] sc o x.
h : colist = pre h.
