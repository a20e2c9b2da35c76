%% random signature, 15 declarations
nn : type.
z : nn.
succ : nn -> nn.   %% comment
str : cotype.
cons : nn -> str -> str.
evens : str = cons (succ z) evens.
b : str = cons (succ (succ z)) b.

ones : str = st.
st : str = cons z ones.
tl : str -> str = [y] cons z y. loop : str = tl loop.
mark : nn -> type.   %% comment
mk : {x} mark x. holds : {y} mark y -> type.
hd : holds _ (mk (succ z)).

