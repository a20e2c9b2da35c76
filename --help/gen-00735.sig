nat : type.
o : nat.
s : nat -> nat.
m : nat = s (s (s o)).
one : nat = s (s (s (s o))).
one2 : nat = o.
seq : cotype.
sc : nat -> seq -> seq.
b : seq = sc (s (s one2)) b.
ones : seq = st.
st : seq = sc o evens. evens : seq = sc o b2.
b2 : seq = sc one2 ones.
wrap : seq -> seq = [x] sc o x.
hh : seq = wrap hh.
