%% random signature, 4 declarations
num : type.
zero : num.
succ : num -> num.
k : num -> num -> num = [y] [a] zero.
