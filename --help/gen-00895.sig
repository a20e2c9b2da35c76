num : type.
z : num.
s : num -> num.
inc : num -> num = [w] s (s (s w)).
lab : num -> type.
tagged : {n} lab n.
holds : {y} lab y -> type.
used : holds _ (tagged (s (s (s z)))).
