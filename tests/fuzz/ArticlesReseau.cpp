// Fuzz target: network article references and the article and table parameters read from
// outside bytes. The first byte chooses the reader.
#include <cstddef>
#include <cstdint>
#include <exception>

#include "ArticlesReseau.h"
#include "Flux.h"
#include "Fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
  using namespace brevanor;
  fuzz::Demarrer();
  fuzz::TableArticlesReseau();
  const fuzz::TEntree entree(donnees, taille);
  auto f = fuzz::FormatterSur(false, entree.Reste);
  f->Strict = true;
  try {
    switch (entree.Choix % 3) {
      case 0:
        if (TArticleReseau* a = TArticleReseau::LireArticleReseau(f.get())) a->Liberer();
        break;
      case 1: {
        auto p = CreerPossede<TParametreArticleReseau>();
        p->Lire(f.get(), nullptr);
        break;
      }
      default: {
        auto p = CreerPossede<TParametreTableReseau>();
        p->LireReference(f.get());
        break;
      }
    }
  } catch (const std::exception&) {
  }
  fuzz::Ramasser();
  return 0;
}
