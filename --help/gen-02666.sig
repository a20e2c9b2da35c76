nn : unknownname.   %% comment
z : nn.
succ : nn -> nn.
one : nn = z.
pl : nn -> nn -> nn -> type.
pl_z : pl z N N.
pl_s : pl M N P -> pl (succ M) N (succ P).
sum : pl (succ (succ (succ one))) z (succ (succ (succ one))) = pl_s (pl_s (pl_s pl_z)).
der : pl (succ (succ one)) (succ z) (succ (succ (succ z))) = pl_s (pl_s pl_z). der2 : pl (succ (succ z)) (succ (succ (succ z))) (succ (succ (succ (succ (succ one))))) = pl_s (pl_s pl_z).
twice : nn -> nn -> type.
di : pl N' N' M1 -> twice N' M1.
db : twice z z = di pl_z.
