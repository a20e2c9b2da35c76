%% random signature, 10 declarations
peano : type.
nz : peano.
s : peano -> peano. colist : cotype.
cons : peano -> colist -> colist. st : colist = ones.
ones : colist = cons (s nz) st.
from : peano -> colist = [m] cons m (from (s m)).

wrap : colist -> colist = [x] cons nz x.   %% comment
hh : colist = wrap hh.
