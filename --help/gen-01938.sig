peano : type.
zero : peano.
succ : peano -> peano.
m : peano = zero.
three : peano = succ (succ (succ zero)).   %% comment
c : peano = m.
add : peano -> peano = [v] succ v.
bool : type.
tt : bool.
k : bool -> bool = [b] b. 