%% random signature, 20 declarations
nn : type.
nz : nn.
succ : nn -> nn.
add : nn -> nn -> nn -> type.

pz : add nz N N.
add_s : add M N P' -> add (succ M) N (succ P').
one+one : add nz (succ (succ (succ nz))) (succ (succ (succ nz))) = pz.   %% comment
one+one2 : add nz (succ (succ nz)) (succ (succ nz)) = pz.
dbl : nn -> nn -> type.
dbl/i : add N N M -> dbl N M.
db : dbl (succ nz) (succ (succ (succ nz))) = dbl/i (add_s pz).
v : nn -> type.
vnil : v nz.

cons : nn -> v N -> v (succ N).
w : v (succ (succ nz)) = cons nz (cons (succ nz) vnil). tag : nn -> type.
mk : {x} tag x. chk : {y} tag y -> type.
hd : chk (succ nz) (mk nz).
srt : nn -> type -> type.
