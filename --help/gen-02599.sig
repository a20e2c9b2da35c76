%% random signature, 26 declarations
peano : type.
zero : peano.
succ : peano -> peano.
one : peano = zero.
c : peano = succ (succ (succ (succ one))). dbl : peano -> peano = [a] succ (succ a).
f : peano -> peano = [a] succ (succ (dbl a)).

plus : peano -> peano -> peano -> type.
plus_z : plus zero N N.
plus/s : plus M N P -> plus (succ M) N (succ P).
der : plus (succ (succ (succ one))) (dbl (succ zero)) (succ (succ (succ (succ (succ (succ (succ one))))))) = plus/s (plus/s (plus/s plus_z)).
d : plus (succ (succ (succ zero))) (succ zero) (succ (succ (succ (succ zero)))) = plus/s (plus/s (plus/s plus_z)).
der2 : plus (succ (succ (succ one))) (succ (succ zero)) (succ (succ (succ (succ (succ zero))))) = plus/s (plus/s (plus/s plus_z)).
double : peano -> peano -> type.
twice/i : plus N N M -> double N M.
dd : double (succ (succ one)) (dbl (succ (succ one))) = twice/i (plus/s (plus/s plus_z)).
list : peano -> type.
vnil : list zero.
vcons : {m} peano -> list m -> list (succ m).
v : list (succ (succ (succ zero))) = vcons _ (succ zero) (vcons _ one (vcons _ one vnil)).
v2 : list one = vnil.
append : {m : peano} {n : peano} {k : peano} list m -> list n -> list k -> type.

cat/n : append zero N N vnil V V. ac : append M N P V W U -> append (succ M) N (succ P) (vcons _ X V) W (vcons _ X U).
apd : append one zero zero vnil vnil vnil = cat/n.
vcons : {m} peano -> list m -> list (succ m).
