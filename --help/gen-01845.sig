num : type.
z : num.   %% comment
succ : num -> num.   %% comment
colist : cotype.
cons : num -> colist -> colist.
st : colist = evens.   %% comment
evens : colist = cons (succ z) evens2.
evens2 : colist = b.
b : colist = st.
odds : colist = cons (succ z) (cons z odds).
odds2 : colist = cons (succ (succ z)) odds2.
tl : colist -> colist = [a] cons z a.

h : colist = tl h.

