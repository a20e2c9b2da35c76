%% random signature, 13 declarations
peano : type.
o : peano.
succ : peano -> peano. colist : cotype.
sc : peano -> colist -> colist.   %% comment
st : colist = sc (succ o) a.
a : colist = sc o st.
bool : type.
ff : bool.
g : [x] bool = ff. f : bool = o.
g2 : bool -> peano -> bool = [y] [x] g.
k : bool -> peano -> bool = [x] [b] succ b.
