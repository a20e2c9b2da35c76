%% random signature, 10 declarations
num : type.
nz : num.
s : num -> num.
bool : type.
mk : bool.
ff : num -> bool -> bool.
mk2 : num -> bool.   %% comment
f : num -> bool -> num = [w] [w] mk.
k : bool -> num -> num = [w] [x] w.
f2 : bool = ff (k mk (k mk nz)) mk.
