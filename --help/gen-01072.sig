peano : type.
z : peano.
s : peano -> peano.
colist : cotype.
scons : peano -> colist -> colist.   %% comment
zeros : colist = scons (s z) zeros.
from : peano -> colist = [m] scons m (from (s m)).
from0 : colist = from z.
wrap : colist -> colist = [b] scons z b. hh : colist = wrap hh.
