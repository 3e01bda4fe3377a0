// SGML texts: entities decoded, converted by name and by number, and texts escaped.
#include "Fuzz.h"
#include "core/services/EntitesSgml.h"
#include "platform/Texte.h"

// The first byte chooses one conversion and the remaining bytes feed it; results are discarded, so
// a run fails on a crash or on an exception other than EConvertError.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  fuzz::Demarrer();
  using namespace brevanor;
  const fuzz::TEntree e(donnees, taille);
  TEntitesHtml* entites = EntitesHtmlParDefaut();
  try {
    switch (e.Choix % 6) {
      case 0: entites->VersNumeriques(e.Reste); break;
      case 1: entites->VersNommees(e.Reste); break;
      case 2: entites->VersNommeesUnicode(platform::VersUtf16(e.Reste)); break;
      case 3: DesechapperSgml(e.Reste); break;
      // Bit 3 sets the escaping flag within this case: byte 4 gives false, byte 10 gives true.
      case 4: DesechapperSgml(EchapperSgml(e.Reste, (e.Choix & 8) != 0)); break;
      default: {
        auto fragment = CreerPossede<TFragmentSgml>(entites);
        const std::int32_t pages[] = {1252, 850, 65001, 20127, 932, 1251};
        // Remainder 5 leads here, so byte 5 selects 1252, byte 11 selects 850 and byte 17 selects
        // 65001.
        const std::int32_t page = pages[(e.Choix / 8) % std::size(pages)];
        fragment->VersUnicode(e.Reste, page);
        fragment->VersUTF8(e.Reste, page);
        fragment->DepuisUTF8(e.Reste, page);
        fragment->DepuisUnicode(platform::VersUtf16(e.Reste), page);
      }
    }
  } catch (const platform::EConvertError&) {  // an unterminated, invalid or unknown entity
  }
  fuzz::Ramasser();
  return 0;
}
