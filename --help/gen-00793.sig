num : type.   %% comment
z : num.
suc : num -> num.
two : num = suc (suc (suc (suc z))).

inc : num -> num = [w] suc (suc (suc w)).
seq : cotype.
cons : num -> seq -> seq. odds : seq = cons (suc (suc z)) odds.
evens : seq = cons z ones.
ones : seq = odds2.
odds2 : seq = cons (suc z) ones2.
ones2 : seq = cons (suc z) evens.
zeros : seq = cons z st.
st : seq = zeros.

def : num -> num -> num = [a] [a] a.
