peano : type.
zero : peano.
s : peano -> peano. one : peano = s (s (s zero)).   %% comment
k : peano = one.
three : peano = s (s (s zero)).
inc : peano -> peano = [y] s (s (s y)). inc2 : peano -> peano = [w] s (inc w).
seq : cotype.
sc : peano -> seq -> seq.
st : seq = a.
a : seq = sc zero st.
odds : seq = sc (s zero) odds2.
odds2 : seq = odds.
st2 : seq = st3. st3 : seq = sc (s zero) (sc (s zero) st2).   %% comment
up : peano -> seq = [m] sc m (up (s m)).
id : peano -> peano -> type.
rf : {m : peano} id m m.

q : id (s zero) (s zero) = rf _.
e : id one (s (s (s zero))) = rf _.
q2 : id (s (s (s (s zero)))) (s three) = rf _.
tree : type.
leaf : tree -> tree.
leaf2 : tree.
mk : peano -> peano -> tree.
tree2 : type.
red : tree2 -> tree2.
h : tree2 -> peano -> tree = [x] [x] mk x (s zero).
k2 : peano = leaf2.
