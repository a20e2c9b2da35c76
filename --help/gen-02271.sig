%% random signature, 23 declarations
nat : type.
o : nat.
succ : nat -> nat.
add : nat -> nat -> nat -> type.
add/z : add o N N.
ps : add M N P -> add (succ M) N (succ P). one+one : add (succ (succ o)) o (succ (succ o)) = ps (ps add/z).
d : add (succ (succ o)) o (succ (succ o)) = ps (ps add/z).
twice : nat -> nat -> type.
twice/i : add N N M -> twice N M.

d2 : twice (succ (succ (succ o))) (succ (succ (succ (succ (succ (succ (succ o))))))) = twice/i (ps (ps (ps add/z))).

vec : nat -> type.
vnil : vec o.
vc : {m : nat} nat -> vec m -> vec (succ m).
pair : vec (succ o) = vc _ (succ (succ o)) vnil.
app : {m : nat} {n : nat} {p : nat} vec m -> vec n -> vec p -> type.
cat/n : app o N N vnil V V.
cat/c : app M N P V W U -> app (succ M) N (succ P) (vc _ X V) W (vc _ X U).
apd : app _ _ _ vnil vnil vnil = cat/n.
mark : nat -> type.
tagged : {n : nat} mark n.
use : {y} mark y -> type.
hd : use _ (tagged o).
