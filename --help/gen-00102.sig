nn : type.
nz : nn.
ns : nn -> nn.
dbl : nn -> nn = [a] ns a.   %% comment
colist : cotype. sc : nn -> colist -> colist. ones : colist = sc (ns (ns nz)) st.
st : colist = ones.
st2 : colist = sc nz st2.
from : nn -> colist = [m] sc m (from (ns m)).
mark : nn -> type. lbl : {x} mark x. chk : {y} mark y -> type.
used : chk (ns nz) (lbl nz).
