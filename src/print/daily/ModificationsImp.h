#pragma once
// The timetable modifications print, without its window: the print's own model of the
// modifications (the display's period, kind and sort, the resources of the data choice with the
// parts of each class and the class of each part when the class lists do not show the parts),
// its rows (the model's lines, then one totals row), its columns in the order of the display's
// sort, and the printable: period line, the two title rows, headings, modification rows as high
// as their most numerous resources with the planned course written once over the rows it
// shares, and the totals of both sides.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "print/daily/AffichagesQuotidiensImp.h"
#include "print/daily/SourcesListesImp.h"
#include "print/framework/ListeRessourcesImpression.h"

namespace brevanor {

// The dialog's class, by which the print catalogue opens it.
inline constexpr const char* ClasseFicheImpModificationZOK = "TFicheImpModificationZOK";

// The column identifiers: 0 to 5 the planned side (place, duration, subject, class, teacher,
// room), 6 the separator, never printed, 7 to 12 the held side in the same order.
inline constexpr std::int32_t ColonneSeparateurModification = 6;
// The side of an identifier: 1 for 7 to 12, else 0.
inline std::uint8_t CoteColonneModification(std::int32_t id) { return id >= 7 && id <= 12 ? 1 : 0; }
// The printed identifiers in the order of the model's positions, the separator left out.
std::vector<std::int32_t> ColonnesModifications(const IInfosAffichageModifications& modele);
// The text lines of a modification line: the largest count of classes, teachers or rooms of a
// side's course in its columns, at least 1.
std::int32_t NombreLignesModification(const IInfosAffichageModifications& modele, const TLigneModification& ligne);

// One list: the print's model, owned, and its lines then the totals row.
class TListeModifications : public TListe {
  BV_CLASSE(TListeModifications)

 public:
  explicit TListeModifications(std::unique_ptr<IInfosAffichageModifications> modele);
  std::unique_ptr<IInfosAffichageModifications> Modele;
  bool EstLigneTotaux() const { return LigneCourante == Modele->NombreLignes(); }
  bool LignesFinies() const override { return LigneCourante >= Modele->NombreLignes() + 1; }
};

class TImprimableModifications : public TImprimableSourcesListes {
  BV_CLASSE(TImprimableModifications)

 public:
  using TImprimableSourcesListes::TImprimableSourcesListes;

  // The resources to print and the display's model, given before each run; not owned.
  void Initialiser(const TTableRessourcesImp& ressources, const IInfosAffichageModifications& affichage);
  // The class lists show the class parts.
  bool ListeClassesDeployee = false;
  TListeModifications* ListeModifications() const { return dynamic_cast<TListeModifications*>(ListeCourante()); }

  void AppliquerPolices() override;
  void Commencer() override;
  void PreparerColonnes(TBlocImpression& bloc) override;
  bool DessinerElements(TBlocImpression& bloc) override;
  void DessinerEnTeteListe(TBlocImpression& bloc) override;
  std::int32_t HauteurEnTeteListe(TBlocImpression& bloc) override { return 4 * bloc.HauteurLigne; }

 private:
  void DessinerEnTete(TBlocImpression& bloc, TListeModifications& l, const TLigneModification& ligne);
  void DessinerModification(TBlocImpression& bloc, TListeModifications& l, const TLigneModification& ligne,
                            std::int32_t lignes, bool premiereDuBloc);
  void DessinerTotaux(TBlocImpression& bloc, TListeModifications& l);

  const TTableRessourcesImp* Ressources = nullptr;
  const IInfosAffichageModifications* Affichage = nullptr;
};

}  // namespace brevanor
