%% random signature, 28 declarations
nn : type.
zero : nn.
suc : nn -> nn.
stream : cotype.   %% comment
cons : nn -> stream -> stream.
a : stream = a2.
a2 : stream = cons (suc (suc zero)) (cons (suc zero) b).
b : stream = a. a3 : stream = zeros.
zeros : stream = cons (suc zero) st.
st : stream = cons zero ones.

ones : stream = cons zero a3. iter : nn -> stream = [x] cons x (iter (suc x)).

nats : stream = iter zero.
tag : nn -> type.
mk : {x} tag x.
holds : {y} tag y -> type.

hd : holds _ (mk (suc (suc zero))).
color : type.
leaf : nn -> color. red : nn -> color -> color. red2 : nn -> color. bool : type.
tt : bool.
red3 : bool.
f : nn -> color -> nn = [y] [y] zero.
f2 : bool -> bool = [x] red3.
g : bool = red3.
