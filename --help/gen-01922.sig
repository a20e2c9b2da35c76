%% random signature, 18 declarations
nn : type.
o : nn.
s : nn -> nn.
colist : cotype.
cons : nn -> colist -> colist.
evens : colist = evens.   %% comment
a : colist = cons (s (s o)) a.
st : colist = cons (s (s o)) odds.
odds : colist = cons (s o) st.
iter : nn -> colist = [x] cons x (iter (s x)).
all : colist = iter o.
color : type.
red : color.
mk : color -> color.
bool : type.
leaf : bool.
k : nn -> bool -> color = [w] [y] red.
def : bool = leaf.
