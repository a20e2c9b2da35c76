%% random signature, 13 declarations
nn : type.
z : nn.
ns : nn -> nn.
one : nn = ns (ns z).
inc : nn -> nn = [b] ns b.
plus2 : nn -> nn = [w] ns (inc w).   %% comment
colist : cotype.
cons : nn -> colist -> colist.   %% comment
ones : colist = cons z ones.   %% comment
plus2 : nn -> nn = [w] ns (inc w).
odds : colist = cons (ns z) odds.   %% comment
from : nn -> colist = [n] cons n (from (ns n)).
from0 : colist = from one.
