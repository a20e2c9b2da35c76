%% random signature, 20 declarations
num : type.
z : num.
succ : num -> num.
str : cotype.
cons : num -> str -> str.
a : str = st.
st : str = cons (succ z) zeros.
zeros : str = cons z a.
id : num -> num -> type.
rf : id N N.
eq1 : id z z = rf. e : id z z = rf.
e2 : id (succ (succ (succ z))) (succ (succ (succ z))) = rf.
unit : type.
leaf : unit.
node : unit.
color : type.
tt : color -> color -> color.
tt2 : color -> unit -> color.   %% comment
def : unit = node.
