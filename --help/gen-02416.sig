%% random signature, 8 declarations
nn : type.
nz : nn.   %% comment
ns : nn -> nn.
tag : nn -> type.
mk : {n} tag n.
holds : {m} tag m -> type.
used : holds _ (mk (ns nz)).
free : tag _.
