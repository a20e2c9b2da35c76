%% random signature, 22 declarations
peano : type. o : peano.
s : peano -> peano.
c : peano = s (s (s (s o))).
dbl : peano -> peano = [b] s (s b).
dbl2 : peano -> peano = [b] s b.
stream : cotype.
scons : peano -> stream -> stream.
ones : stream = scons o ones.   %% comment
b : stream = st.
st : stream = scons (s (s o)) b.
evens : stream = scons o (scons (s (s o)) a).
a : stream = zeros.
zeros : stream = scons (s o) (scons o evens).
mark : peano -> type.   %% comment
lbl : {x : peano} mark x.
holds : {m} mark m -> type. hd : holds _ (lbl o).
free : mark _.
unit : type.
tt : peano -> unit.
def : unit = s (s o).   %% comment
