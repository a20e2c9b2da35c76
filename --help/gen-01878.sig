%% random signature, 6 declarations
nn : type. o : nn.
succ : nn -> nn.
inc : nn -> nn = [w] succ (succ (succ w)).
color : type.
leaf : nn -> color -> color.
