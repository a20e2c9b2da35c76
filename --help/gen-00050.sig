num : type.
zero : num.
succ : num -> num.
tag : num -> type.
tagged : {n : num} tag n.
holds : {m} tag m -> type.
used : holds _ (tagged (succ zero)).   %% comment
hx : tag _
