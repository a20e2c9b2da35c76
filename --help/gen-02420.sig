nn : type. zero : nn.
succ : nn -> nn.
three : nn = succ (succ (succ zero)).
three2 : nn = succ zero.
three3 : nn = zero.
f : nn -> nn = [x] succ (succ x).
add : nn -> nn = [a] succ (succ a).
add2 : nn -> nn -> nn -> type.
pz : add2 zero N N.
add2_s : add2 M N P' -> add2 (succ M) N (succ P').
der : add2 (succ (succ (succ zero))) (succ three3) (succ (succ (succ three2))) = add2_s (add2_s (add2_s pz)).
one+one : add2 three3 zero three3 = pz.
dbl : nn -> nn -> type.

di : add2 N N M -> dbl N M.
db : dbl (succ zero) (succ (succ zero)) = di (add2_s pz).
