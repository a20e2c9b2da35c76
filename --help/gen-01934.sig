num : type.
o : num.
succ : num -> num.
colist : cotype. sc : num -> colist -> colist.
st : colist = sc (succ (succ o)) (sc (succ (succ o)) a).
a : colist = sc (succ (succ o)) zeros.
zeros : colist = st.
a2 : colist = evens.
evens : colist = a3.
a3 : colist = sc (succ o) (sc o a2).
tree : type.
node : tree.
k : num = o.
def : num -> num -> num = [x] [w] o.
f : tree -> tree -> tree = [b] [x] node.
