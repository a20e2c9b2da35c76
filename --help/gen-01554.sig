nn : type.
nz : nn.
succ : nn -> nn.
m : nn = succ (succ (succ nz)). one : nn = succ nz. inc : nn -> nn = [x] succ x.
dbl : nn -> nn = [w] succ (succ (succ w)).
plus : nn -> nn -> nn -> type.

pz : plus nz N N.
plus_s : plus M N P' -> plus (succ M) N (succ P').
d : plus (succ (succ (succ nz))) (succ one) (inc (succ m)) = plus_s (plus_s (plus_s pz)).   %% comment
d2 : plus nz (succ (succ (succ nz))) (inc (succ (succ nz))) = pz.
sum : plus nz (succ (succ nz)) (succ one) = pz.
color : type.
tt : nn -> color -> color. color2 : type.
ff : color2 -> nn -> color2.
g : color2 -> color -> color = [x] [w] tt nz w.   %% comment
