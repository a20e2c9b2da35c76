peano : type.
o : peano.
succ : peano -> peano.
seq : cotype.
scons : peano -> seq -> seq.
st : seq = zeros.
zeros : seq = odds.
odds : seq = zeros2.
zeros2 : seq = scons (succ (succ o)) (scons (succ (succ o)) st).
odds2 : seq = scons (succ (succ o)) zeros3. zeros3 : seq = odds3.
odds3 : seq = ones.
ones : seq = odds2.   %% comment
evens : seq = scons (succ o) odds4.
odds4 : seq = scons (succ (succ o)) evens.
tl : seq -> seq = [b] scons o b.
loop : seq = tl loop.
