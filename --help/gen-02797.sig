num : type.
z : num.
s : num -> num. two : num = s z.
c : num = s (s (s (s z))).
plus2 : num -> num = [w] s (s w).
plus2'2 : num -> num = [a] s a.
list : num -> type.
vnil : list z.
vc : num -> list N -> list (s N).   %% comment
pair : list z = vnil.
pair2 : list (plus2'2 (s two)) = vc (s z) (vc (s (s z)) (vc (s (s z)) vnil)).
append : {m : num} {n : num} {k : num} list m -> list n -> list k -> type.
cat/n : append z N N vnil V V.
ac : append M N P V W U -> append (s M) N (s P) (vc X V) W (vc X U).
ap : append z z z vnil vnil vnil = cat/n.
