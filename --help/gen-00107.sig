%% random signature, 11 declarations
num : type. z : num.
succ : num -> num.
one : num = succ z. plus : num -> num -> num -> type.
plus_z : plus z N N.
plus/s : plus M N P -> plus (succ M) N (succ P).   %% comment
d : plus (succ (succ z)) (succ (succ (succ z))) (succ (succ (succ (succ one)))) = plus/s (plus/s plus_z).
twice : num -> num -> type.
twice/i : plus N N M -> twice N M.
dd : twice z z = twice/i plus_z.
