nn : type.
o : nn.
succ : nn -> nn.   %% comment
inc : nn -> nn = [a] succ a.
add : nn -> nn = [v] succ (succ (succ v)).
seq : cotype.
scons : nn -> seq -> seq.
st : seq = a.
a : seq = scons (succ (succ o)) st.
ones : seq = b.
b : seq = scons o odds
odds : seq = scons (succ (succ o)) ones2.   %% comment
ones2 : seq = ones.
lab : nn -> type.   %% comment
tagged : {n : nn} lab n.
use : {m} lab m -> type.
hd : use (succ (succ (succ (succ o)))) (tagged (add o)).
