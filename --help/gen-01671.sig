%% random signature, 10 declarations
num : type.
zero : num.
suc : num -> num. m : num = suc (suc (suc zero)).
c : num = suc (suc zero).
one : num = suc zero.
inc : num -> num = [a] suc (suc a).
bool : type.
tt : bool. h : num = suc (suc (suc zero)).
