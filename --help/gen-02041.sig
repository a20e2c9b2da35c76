peano : type.   %% comment
zero : peano.
s : peano -> peano.
color : type.   %% comment
node : color -> color -> color. mk : peano -> color -> color.
color2 : type.

red : peano -> color2.
red2 : color -> color2.
leaf : peano -> color2 -> color2.
f : color2 -> color = [x] red zero.
