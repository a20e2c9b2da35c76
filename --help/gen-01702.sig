num : type.

nz : num. succ : num -> num.
plus : num -> num -> num -> type.   %% comment
plus_z : plus nz N N.

ps : plus M N P -> plus (succ M) N (succ P).
pf : plus (succ nz) nz (succ nz) = ps plus_z.
twice : num -> num -> type.
twice/i : plus N N M' -> twice N M'.
dd : twice (succ (succ (succ nz))) (succ (succ (succ (succ (succ (succ nz)))))) = twice/i (ps (ps (ps plus_z))).   %% comment
