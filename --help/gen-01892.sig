peano : type.
z : peano. s : peano -> peano. c : peano = s (s (s z)).
two : peano = s (s (s (s z))).
add : peano -> peano = [x] s x.
add2 : peano -> peano = [b] s b.
seq : cotype.
sc : peano -> seq -> seq.
zeros : seq = sc z ones.
ones : seq = sc z evens.
evens : seq = evens2.
evens2 : seq = sc (s z) zeros.
