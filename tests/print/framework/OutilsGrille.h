#pragma once
// Shared by the grid tests: a printable that only carries grid options, on a report whose run
// converts at 254 dpi (1 pixel = 0.1 mm), and a recorded page measured one unit per character.
#include <cstdint>
#include <string>
#include <vector>

#include "OutilsImpression.h"
#include "print/framework/OptionsGrille.h"
#include "print/framework/ImpressionRapport.h"

namespace brevanor::essai {

class TImprimableGrilleEssai : public TImprimable {
 public:
  explicit TImprimableGrilleEssai(TRapport& r) : TImprimable(r) {}
  bool DessinerBloc(TBlocImpression&, bool) override { return true; }
  void Suivant() override {}
};

struct TEnvironnementGrille {
  TEnvironnementGrille() {
    contexte.Convertisseur = CreerPossede<TConvertisseurUnitesImp>(254, 254);
    rapport = CreerPossede<TRapport>(contexte);
    imprimable = Creer<TImprimableGrilleEssai>(*rapport);
    auto o = CreerPossede<TOptionsImprimableGrille>();
    options = o.get();
    options->MargesInternes = TMarges(0, 0, 0, 0);
    imprimable->SetOptions(std::move(o));
  }
  const TConvertisseurUnitesImp& Conv() const { return *contexte.Convertisseur; }

  TContexteImpression contexte;
  TPossede<TRapport> rapport;
  TImprimableGrilleEssai* imprimable = nullptr;  // freed by the report
  TOptionsImprimableGrille* options = nullptr;
  TPossede<TPageEnregistree> page = PageUnitaire();
};

// The texts drawn on a page, with their places and font heights.
struct TTexteDessine {
  std::string Texte;
  std::int32_t X, Y, Hauteur;
  bool operator==(const TTexteDessine&) const = default;
};
inline std::vector<TTexteDessine> TextesDessines(const TPageEnregistree& page) {
  std::vector<TTexteDessine> t;
  for (const TOperationImp& o : page.Operations())
    if (o.Genre == TOperationImp::Texte) t.push_back({o.Chaine, o.Rect.Left, o.Rect.Top, -o.Police.Hauteur});
  return t;
}

}  // namespace brevanor::essai
