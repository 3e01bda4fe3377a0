#pragma once
// The class change window: the student, his former and new classes, and the list of the new
// class's partitions, each followed by its parts, where a click ticks a part (the model's
// exclusions put the parts it excludes in italics). The decisions are the model's
// (models/ChangementClasse.h).
#include <QFont>
#include <QImage>
#include <cstdint>
#include <string>

#include "ui/coursedialogs/models/ChangementClasse.h"
#include "ui/kit/lists/ListeChaines.h"
#include "ui/kit/windows/FenetresArrondies.h"

namespace brevanor {

class TBVLabel;
class TBVSkinListe;
class TBVSkinPanel;
class TBVbsSkinButton;
class TNetBase;
class TZoKCustomList;
struct TRect;

class TFicheAffChangementClasse : public TBVSkinFormArrondie {
 public:
  TFicheAffChangementClasse(TNetBase* base, TChangementClasse& modele, QWidget* owner = nullptr);
  std::string NomClasse() const override { return "TFicheAffChangementClasse"; }
  static TFicheAffChangementClasse* Creer(TNetBase* base, TChangementClasse& modele);

  // The font of a part row's name (0-based over the table's rows): italic when excluded, bold
  // otherwise.
  QFont PoliceLigne(std::size_t i) const;
  static constexpr int HauteurLigne = 19;

  TBVSkinPanel *PanelChangementClasse = nullptr, *PanelEleve = nullptr, *PanelNomEleve = nullptr,
               *PanelAncienneClasse = nullptr, *PanelNouvelleClasse = nullptr, *PanelPartiesAffectees = nullptr;
  TBVLabel *LabelEleve = nullptr, *LabelAncienneClasse = nullptr, *LabelNouvelleClasse = nullptr,
           *LabelPartiesAffectees = nullptr;
  TBVSkinListe* ListePartiesAffectees = nullptr;
  TBVbsSkinButton *BtnCreerValider = nullptr, *BtnAnnulerFermer = nullptr;
  QImage CocheVerte;

 private:
  void FormCreate();
  void ListePartiesAffecteesMouseUp(int x, int y);
  void PeindreLigne(TZoKCustomList* liste, int ligne, TListZoKDrawState etat, TRect& rect);
  void PeindreTitre(TZoKCustomList* liste, TRect& rect);

  TNetBase* Base;
  TChangementClasse& Modele;
};

// Changes the class of the student (the student list's operation): nothing when it is his
// class; without the window at once; with it, the window opens modally when the new class has
// parts. Read-only in consultation or on a read-only base. True when the change was made.
bool ChangerClasseEleveAvecFiche(TNetBase* base, std::uint32_t eleve, std::uint32_t classe, bool avecFiche);

}  // namespace brevanor
