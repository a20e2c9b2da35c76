num : type.
z : num.
ns : num -> num.
c : num = ns (ns z).
add : num -> num = [v] ns (ns (ns v)).   %% comment
colist : cotype.
scons : num -> colist -> colist.
ones : colist = scons z st.   %% comment
st : colist = scons (ns z) ones.
g : num -> num -> num = [w] [a] w.   %% comment
def : num -> num = [w] ns (g w w). 