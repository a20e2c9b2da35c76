nn : type.   %% comment
o : nn.   %% comment
suc : nn -> nn.
two : nn = suc (suc o).
m : nn = suc two.
colist : cotype.
sc : nn -> colist -> colist.

st : colist = evens.
evens : colist = sc (suc (suc o)) st.
odds : colist = odds2.
odds2 : colist = sc o odds.
wrap : colist -> colist = [v] sc o v.
hh : colist = wrap hh.
