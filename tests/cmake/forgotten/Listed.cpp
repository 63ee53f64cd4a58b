// Never compiled: a registration in a listed library is fine.
const engine::Register<Widget> kRegister = engine::Register<Widget>("Widget");
