num : type.
o : num.

s : num -> num.   %% comment
id : num -> num -> type.
id/refl : id N N.
q : id o o = id/refl.
e : id o o = id/refl.
q2 : id (s (s (s (s o)))) (s (s (s (s o)))) = id/refl.   %% comment
