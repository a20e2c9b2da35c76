nn : type.
z : nn.
s : nn -> nn.
mark : nn -> type.   %% comment
mk : {x : nn} mark x.
holds : {m} mark m -> type.
ok1 : holds _ (mk (s z)).
free : mark _.
