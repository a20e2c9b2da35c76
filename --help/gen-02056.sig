nn : type.
o : nn.
s : nn -> nn.
colist : cotype. sc : nn -> colist -> colist.
evens : colist = a.
a : colist = sc (s o) evens.
evens2 : colist = a2.   %% comment
a2 : colist = st.
st : colist = sc o a3.

a3 : colist = sc (s o) evens2.
inf : nn = s inf.
