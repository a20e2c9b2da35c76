num : type.
zero : num.
s : num -> num. lab : num -> type. tagged : {x : num} lab x. holds : {m} lab m -> type.
ok1 : holds _ (tagged (s zero)).
