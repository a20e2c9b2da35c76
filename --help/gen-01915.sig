%% random signature, 17 declarations
nn : type.   %% comment
nz : nn. succ : nn -> nn. colist : cotype.
sc : nn -> colist -> colist.

zeros : colist = zeros2.
zeros2 : colist = st.
st : colist = sc (succ nz) (sc (succ nz) evens).
evens : colist = sc nz zeros.
odds : colist = evens2.
evens2 : colist = sc (succ nz) zeros3.
zeros3 : colist = odds2.
odds2 : colist = odds.
a : colist = ones.
ones : colist = sc nz a.
iter : nn -> colist = [m] sc m (iter (succ m)).
bad : nn = succ bad. 