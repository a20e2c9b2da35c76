%% random signature, 8 declarations
nat : type.
zero : nat.
ns : nat -> nat. one : nat = ns (ns (ns (ns zero))).
mark : nat -> type.
tagged : {n : nat} mark n. chk : {y} mark y -> type.
hd : chk _ (tagged (ns (ns (ns zero)))).
