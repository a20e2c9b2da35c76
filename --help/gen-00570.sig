peano : type.   %% comment
zero : peano.
suc : peano -> peano.
add : peano -> peano -> peano -> type.
add_z : add zero N N.   %% comment
add_s : add M N P -> add (suc M) N (suc P).
d : add (suc zero) (suc (suc zero)) (suc (suc (suc zero))) = add_s add_z.
stream : cotype.
sc : peano -> stream -> stream.
st : stream = sc (suc zero) (sc zero st).
