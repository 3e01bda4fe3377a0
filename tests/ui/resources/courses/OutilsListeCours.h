#pragma once
// The test form of the course list: a list window with its list control, the course columns
// registered in the list form's order.
#include <QWidget>
#include <functional>

#include "core/services/Qo.h"
#include "model/courses/Cours.h"
#include "model/orders/PositionGardee.h"
#include "model/orders/TableGenre.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/resources/courses/ColonnesCours.h"
#include "ui/resources/courses/ListeCours.h"

namespace brevanor::test {

class TFicheListeCoursEssai : public TCustomFicheListeCours {
 public:
  explicit TFicheListeCoursEssai(TNetBase* base, TContexteFichesCours* contexte = nullptr)
      : TCustomFicheListeCours(base, contexte), Controle(new TBVSkinListe(this)) {}
  TBVSkinListe* Liste() override { return Controle; }
  void Placer(const TInfosDisposition&, TRect&) override {}
  // The columns of the features given, painted from the source.
  void EnregistrerColonnes(ISourceColonnesCours& source, const TOptionsColonnesCours& options) {
    Peintres.Fiche = this;
    Peintres.Source = &source;
    EnregistrerColonnesCours(*Controle, Peintres, options);
  }
  TPeintresColonnesCours Peintres;
  TBVSkinListe* Controle;  // owned by the form
};

// A working field of a course written into its record (what the base's own refreshes do).
inline void EcrireCoursEssai(TNetBase* base, std::uint32_t cours, const std::function<void(TypeCours&)>& changer) {
  TNetGenre* t = TCours::Table(base);
  TypeCours c;
  ASSERT_TRUE(TCours::Lire(base, cours, c));
  changer(c);
  const TPositionGardee garde(t);
  (void)TypeQo::Modifier(t->Curseur(), cours, &c);
}

}  // namespace brevanor::test
