%% random signature, 7 declarations
num : type.
o : num.
ns : num -> num. mark : num -> type.

tagged : {n : num} mark n.
chk : {y} mark y -> type.

used : chk _ (tagged (ns (ns o))).
