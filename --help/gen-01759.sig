peano : type. o : peano.
s : peano -> peano.
k : peano = s (s (s o)).
dbl : peano -> peano = [a] s a.
seq : cotype. cons : peano -> seq -> seq. evens : seq = cons o st.
st : seq = cons (s (s o)) evens.
b : seq = cons (s (s o)) (cons o b2).
b2 : seq = cons o (cons (s (s o)) b).
st2 : seq = cons (s (s o)) (cons o b3).
b3 : seq = a.
a : seq = cons (s (s o)) odds.
odds : seq = st2.
