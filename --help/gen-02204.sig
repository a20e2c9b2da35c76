num : type.
o : num.
succ : num -> num.
f : num -> num = [v] succ (succ (succ v)).
str : cotype. sc : num -> str -> str.   %% comment
zeros : str = sc (succ o) a.

a : str = ones.
ones : str = sc o zeros2.
zeros2 : str = zeros.
st : str = sc (succ (succ o)) (sc (succ (succ o)) ones2).
ones2 : str = sc o b.
b : str = b2. b2 : str = sc (succ o) st.
color : type.

leaf : color -> color.
tree : type. tt : tree.
mk : tree -> color -> tree.

red : tree. def : num = succ (succ o).
h : num -> num = [x] x.
