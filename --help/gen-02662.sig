%% random signature, 17 declarations
peano : type.
zero : peano.
succ : peano -> peano.
c : peano = succ zero.
three : peano = zero.
colist : cotype.
cons : peano -> colist -> colist.
b : colist = zeros.
zeros : colist = cons (succ (succ zero)) odds.

odds : colist = cons (succ c) b.
zeros2 : colist = cons (succ zero) zeros3.
zeros3 : colist = b2.
b2 : colist = cons (succ three) st.
st : colist = zeros2.
iter : peano -> colist = [n] cons n (iter (succ n)).
tl : colist -> colist = [v] cons zero v.
hh : colist = tl hh.
