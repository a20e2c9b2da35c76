%% random signature, 11 declarations
num : type.
zero : num.
succ : num -> num.
m : num = succ zero.
c : num = succ (succ m). plus2 : num -> num = [v] succ (succ (succ v)). list : num -> type.
vnil : list zero.
vcons : num -> list N -> list (succ N).
pair : list c = vcons (succ (succ zero)) (vcons (succ (succ zero)) (vcons m vnil)).
pair2 : list (succ m) = vcons zero vnil. 