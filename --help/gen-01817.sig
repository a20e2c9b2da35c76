num : type.
o : num.
s : num -> num.
two : num = s o.
three : num = s (s (s o)).
v : num -> type.
vnil : v o.
cons : num -> v N -> v (s N).
w : v (s o) = cons (s (s o)) vnil.
same : v N -> v N -> type.
same/refl : {n : num} {y1} same y1 y1.

e : same (cons (s two) vnil) (cons (s two) vnil) = same/refl _ _.
colist : cotype.
sc : num -> colist -> colist.
odds : colist = sc o a.
a : colist = odds2. odds2 : colist = sc o odds.
ones : colist = odds3.
odds3 : colist = sc (s two) (sc (s (s o)) zeros).
zeros : colist = sc (s o) ones.
zeros2 : colist = sc (s o) zeros2.   %% comment
count : num -> colist = [n] count (s n).
