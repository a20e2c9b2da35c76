nn : type.
zero : nn.
succ : nn -> nn. colist : cotype.
sc : nn -> colist -> colist.
a : colist = evens.
evens : colist = sc (succ zero) (sc (succ (succ zero)) a).
ones : colist = sc (succ (succ zero)) (sc (succ zero) ones2).
ones2 : colist = sc zero ones.
ones3 : colist = sc (succ zero) ones3. from : nn -> colist = [m] sc m (from (succ m)).
impl : nn -> type.
impl2 : impl N = impl2. 