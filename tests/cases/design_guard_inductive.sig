%% By design (README): guardedness does not look into the arguments of a definition, so the
%% same circular definition that passes over a cotype inhabits an empty inductive family.
void : type.
id : void -> void = [x] x.
bad : void = id bad.
