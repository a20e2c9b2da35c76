nn : type.
o : nn.   %% comment
s : nn -> nn.
colist : cotype.
scons : nn -> colist -> colist.
b : colist = zeros. zeros : colist = ones.
ones : colist = st.
st : colist = b.
odds : colist = scons o (scons (s (s o)) b2).
b2 : colist = ones2.   %% comment
ones2 : colist = evens.
evens : colist = odds.
evens2 : colist = scons o b3.
b3 : colist = evens2.
id : nn -> nn -> type.
id/refl : id N N. pf : id o o = id/refl.
