nn : type.
nz : nn.
succ : nn -> nn.   %% comment
f : nn -> nn = [a] succ (succ (succ a)).   %% comment
plus2 : nn -> nn = [a] succ (f a).
v : nn -> type.
vnil : v nz.

vc : nn -> v N -> v (succ N).   %% comment
ys : v (succ (succ nz)) = vc nz (vc (succ (succ nz)) vnil).
cat : {m : nn} {n : nn} {k : nn} v m -> v n -> v k -> type.
an : cat _ _ _ vnil V V.
cat/cons : cat _ _ _ V W U -> cat _ _ _ (vc X V) W (vc X U).
apd : cat _ _ _ (vc (succ nz) vnil) vnil (vc (succ nz) vnil) = cat/cons an.

push : {n : nn} v n -> v (succ n) = [n] [w] vc (succ nz) w. gv : v (succ nz) = push nz vnil.
tag : nn -> type.
mk : {n : nn} tag n.
chk : {y} tag y -> type.
used : chk _ (mk (succ nz)).
unit : type.
red : unit -> unit -> unit.

node : nn -> unit.
ff : unit -> unit.
vd : nn -> type.   %% comment
wd : vd N = wd.
