nat : type. z : nat.
suc : nat -> nat.
color : type.
red : color -> color.
red2 : color -> color -> color.
leaf : color -> color -> color.
color2 : type.   %% comment
mk : color2 -> color2.
red3 : color2 -> nat -> color2.
leaf2 : color2 -> nat -> color2.
