%% random signature, 8 declarations
peano : type.

nz : peano.
s : peano -> peano.   %% comment
id : peano -> peano -> type.
rf : id N N.

eq1 : id (s (s nz)) (s (s nz)) = rf.
q : id (s (s nz)) (s (s nz)) = rf.
over : peano nz.
