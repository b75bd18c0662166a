#pragma once
// Qt's own texts (standard buttons, file dialogs and their questions) in the
// interface language, from the translations Qt ships (qtbase_it.qm,
// qtbase_es.qm). English needs none.

#include <cstdint>

namespace hpcapp {

// Installs the translation of Qt's own texts for the language (1 Italian,
// 2 Spanish, 3 English, 0 none chosen: the system's language), replacing the
// one installed before. False when Qt's translation could not be found.
bool useQtTranslations(std::int16_t language);

} // namespace hpcapp
