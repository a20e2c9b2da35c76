nn : type. o : nn.
s : nn -> nn.
plus : nn -> nn -> nn -> type.
pz : plus o N1 N1.
plus/s : plus M N P -> plus (s M) N (s P).
pf : plus (s (s (s o))) (s (s (s o))) (s (s (s (s (s (s o)))))) = plus/s (plus/s (plus/s pz)).
colist : cotype.

sc : nn -> colist -> colist.
st : colist = ones.
ones : colist = sc (s o) ones2.
ones2 : colist = st.
count : nn -> colist = [x] sc x (count (s x)).
