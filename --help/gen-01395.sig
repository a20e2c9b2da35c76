nn : type.
nz : nn.
succ : nn -> nn.
m : nn = succ (succ nz).
k : nn = succ nz.
c : nn = succ (succ (succ k)).
pl : nn -> nn -> nn -> type.
pz : pl nz N N.

ps : pl M N P -> pl (succ M) N (succ P).
pf : pl (succ (succ (succ nz))) (succ (succ nz)) (succ c) = ps (ps (ps pz)).
der : pl (succ (succ k)) (succ m) (succ (succ (succ (succ (succ (succ nz)))))) = ps (ps (ps pz)).
sum : pl nz (succ (succ k)) (succ (succ (succ nz))) = ps pz.
twice : nn -> nn -> type.
di : pl N N M -> twice N M.
db : twice nz nz = di pz.
