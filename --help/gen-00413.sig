%% random signature, 24 declarations
num : type.   %% comment
zero : num.
suc : num -> num.
two : num = suc (suc (suc zero)).
k : num = suc zero.
three : num = suc (suc (suc zero)).   %% comment
stream : cotype.
cons : num -> stream -> stream.
odds : stream = cons (suc k) (cons zero odds2).
odds2 : stream = cons zero odds3.
odds3 : stream = evens.
evens : stream = odds.
zeros : stream = cons (suc k) (cons zero a).
a : stream = st.
st : stream = st2.
st2 : stream = cons zero zeros.
bool : type.
tt : bool. bool2 : type.
ff : bool2.
red : num -> bool2.   %% comment
ff2 : bool2.
k2 : bool2 -> bool2 -> num = [b] [y] suc zero.

g : bool2 -> bool -> bool2 = [w] [y] w.
