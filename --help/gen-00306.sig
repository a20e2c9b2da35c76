%% random signature, 12 declarations
peano : type.
z : peano. succ : peano -> peano.
mark : peano -> type.
tagged : {x : peano} mark x.
holds : {y} mark y -> type.
used : holds _ (tagged (succ (succ z))).
bool : type. node : bool.
mk : bool.
ff : bool.
k : bool = mk.
