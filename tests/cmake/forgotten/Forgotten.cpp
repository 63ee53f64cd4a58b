// Never compiled: the configure step reads it and finds a registration.
const engine::Register<Gadget> kRegister = engine::Register<Gadget>("Gadget");
