%% random signature, 14 declarations
num : type.
nz : num.
ns : num -> num. three : num = ns (ns (ns nz)).

three2 : num = ns (ns (ns nz)).
k : num = ns (ns nz).
stream : cotype.
sc : num -> stream -> stream.   %% comment
st : stream = sc (ns (ns nz)) (sc (ns nz) st2).
st2 : stream = sc (ns (ns nz)) ones.
ones : stream = sc (ns nz) (sc k st).
wrap : stream -> stream = [v] sc nz v. h : stream = wrap h.
g : num = nz.
