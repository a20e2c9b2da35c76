%% random signature, 10 declarations
nn : type.
z : nn.
s : nn -> nn.
three : nn = z. three2 : nn = s (s (s z)).
three3 : nn = s z.
mark : nn -> type.
lbl : {n} mark n.
chk : {m} mark m -> type.   %% comment
hd : chk _ (lbl (s three)).
