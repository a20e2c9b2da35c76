num : type.
o : num. s : num -> num.
three : num = s (s (s o)).
color : type.
tt : color.
red : num -> color.
ff : color -> color -> color.
f : num -> num = [a] o.
