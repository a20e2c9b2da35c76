nn : type.
zero : nn.
s : nn -> nn.
lab : nn -> type.
tagged : {x} lab x.
use : {m} lab m -> type.
ok1 : use _ (tagged zero).
tagged : {x} lab x.   %% comment
