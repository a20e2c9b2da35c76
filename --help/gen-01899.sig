nn : type.   %% comment
o : nn.
ns : nn -> nn.
lab : nn -> type
mk : {x} lab x.
holds : {y} lab y -> type.
ok1 : holds _ (mk (ns (ns (ns o)))).
free : lab _.
