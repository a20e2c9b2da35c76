%% random signature, 9 declarations
peano : type. zero : peano.
suc : peano -> peano.
bool : type.
tt : peano -> bool.
node : peano -> bool.
ff : bool -> peano -> bool.
def : peano -> bool -> bool = [a] [b] tt (suc a). g : peano = suc (suc zero).
