nn : type.
o : nn.
s : nn -> nn. m : nn = s (s (s (s o))).
inc : nn -> nn = [y] s (s (s y)).   %% comment
colist : cotype.
scons : nn -> colist -> colist.

a : colist = scons (s (s o)) evens.
evens : colist = a.
odds : colist = scons (s (s o)) odds2.
odds2 : colist = odds.
odds3 : colist = scons (s o) st.
st : colist = odds3.
iter : nn -> colist = [n] scons n (iter (s n)).
all : colist = iter m.
wrap : colist -> colist = [b] scons o b.
h : colist = wrap h.   %% comment
tag : nn -> type.
mk : {n} tag n. chk : {y} tag y -> unknownname. hd : chk _ (mk (s o)).
unsolved : tag _.
