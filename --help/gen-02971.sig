%% random signature, 6 declarations
peano : type.
z : peano.
s : peano -> peano.
eq : peano -> peano -> type.   %% comment
refl : eq N N.
pf : eq z z = refl.   %% comment
