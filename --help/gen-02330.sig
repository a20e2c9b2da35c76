nn : type.
zero : nn.
succ : nn -> nn.
stream : cotype.
cons : nn -> stream -> stream.
st : stream = cons (succ (succ zero)) st2.
st2 : stream = cons zero zeros.
zeros : stream = cons (succ (succ zero)) ones.
ones : stream = cons (succ (succ zero)) (cons zero st).
ones2 : stream = zeros2.
zeros2 : stream = a.
a : stream = zeros3.
zeros3 : stream = cons zero ones2.
color : type.
tt : color.
bool : type. node : bool.
mk : bool -> bool.
tt2 : bool.
h : color -> bool = [b] node.
h2 : bool -> nn -> color = [w] [b] tt.
