num : type.
zero : num.

s : num -> num.
mark : num -> type.
tagged : {x : num} mark x. use : {m} mark m -> type.

hd : use _ (tagged (s zero)).
impl : num -> type. impl2 : impl N = impl2. 