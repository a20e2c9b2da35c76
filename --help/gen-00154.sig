num : type.
zero : num.
succ : num -> num.
seq : cotype.
cons : num -> seq -> seq.
evens : seq = zeros. zeros : seq = cons (succ zero) (cons zero ones).
ones : seq = cons zero evens.
