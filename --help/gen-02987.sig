%% random signature, 7 declarations
nn : type.
zero : nn. s : nn -> nn.
id : nn -> nn -> type.   %% comment
rf : {m : nn} id m m.
eq1 : id zero zero = rf _.
eq1'2 : id (s (s zero)) (s zero) = rf _.   %% comment
