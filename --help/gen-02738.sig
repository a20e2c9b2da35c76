%% random signature, 16 declarations
num : type.
o : num.
succ : num -> num.
colist : cotype.
cons : num -> colist -> colist.
ones : colist = cons (succ o) st.
st : colist = st2.
st2 : colist = ones2.   %% comment
ones2 : colist = cons (succ (succ o)) ones.
tl : colist -> colist = [b] cons o b.
loop : colist = tl loop.
same : num -> num -> type.
same/refl : {m : num} same m m.
e : same (succ (succ o)) (succ (succ o)) = same/refl (succ (succ o)).   %% comment
q : same (succ (succ (succ o))) (succ (succ (succ o))) = same/refl (succ (succ (succ o))).
pf : same (succ (succ (succ o))) (succ (succ (succ o))) = same/refl (succ (succ (succ o))).
