%% random signature, 10 declarations
nn : type. nz : nn.   %% comment
succ : nn -> nn. plus : nn -> nn -> nn -> type.
pz : plus nz N N.
ps : plus M N P -> plus (succ M) N (succ P).   %% comment
pf : plus (succ nz) (succ (succ nz)) (succ (succ (succ nz))) = ps pz.
dbl : nn -> nn -> type. dbl/i : plus N N Mx -> dbl N Mx. db : dbl (succ (succ nz)) (succ (succ (succ (succ nz)))) = dbl/i (ps (ps pz)).   %% comment
