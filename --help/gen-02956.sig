nn : type.
zero : nn.   %% comment
s : nn -> nn.
colist : cotype.
scons : nn -> colist -> colist.
st : colist = scons zero st.
ones : colist = evens.

evens : colist = scons (s (s zero)) a.
a : colist = odds.
odds : colist = ones.
tag : nn -> type. lbl : {n : nn} tag n.
use : {m} tag m -> type.
hd : use _ (lbl (s zero)).
free : tag _.

