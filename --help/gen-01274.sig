peano : type.
zero : peano.
s : peano -> peano.
plus2 : peano -> peano = [b] s (s (s b)).
sum : peano -> peano -> peano -> type. sum/z : {n : peano} sum zero n n.
ps : {m : peano} {n : peano} {p : peano} sum m n p -> sum (s m) n (s p).
d : sum (s zero) (s (s (s zero))) (s (s (s (s zero)))) = ps _ _ _ (sum/z _).
one+one : sum (s (s zero)) (plus2 zero) (s (s (s (s (s zero))))) = ps (s zero) (s (s (s zero))) (s (s (s (s zero)))) (ps _ _ _ (sum/z _)).
d2 : sum (s (s zero)) (s (s zero)) (s (s (s (s zero)))) = ps _ _ _ (ps _ _ _ (sum/z _)).
twice : peano -> peano -> type.
di : sum N N M -> twice N M.
twice : peano -> peano -> type.
d2'2 : twice (s (s (s zero))) (plus2 (plus2 zero)) = di (ps _ _ _ (ps _ _ _ (ps _ _ _ (sum/z (s (s (s zero))))))). seq : cotype.
cons : peano -> seq -> seq.
odds : seq = cons (s (s zero)) st.
st : seq = cons (s zero) ones.
ones : seq = ones2. ones2 : seq = cons (s (s zero)) (cons (s zero) odds).
evens : seq = cons (s zero) evens.
h : peano -> peano = [y] y.
