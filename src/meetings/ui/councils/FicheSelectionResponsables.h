#pragma once
// The guardian selection of a council in a dialog: "only the guardians of the class" (checked
// when a class is given) over the guardians, grouped by initial letter otherwise (a header
// opens its group, the group button opens or closes them all). Its rules are
// models/ChoixResponsables.h (TSelectionResponsables).
#include <cstdint>
#include <vector>

#include "meetings/ui/councils/models/ChoixResponsables.h"
#include "meetings/ui/councils/models/SaisiePersonnesConseil.h"
#include "ui/kit/windows/MessagesSkin.h"

class QScrollArea;
class QLineEdit;

namespace brevanor {

class TBVSkinCheckBox;

class TCadreSelectionResponsableConseil : public TBVSkinFrame {
 public:
  explicit TCadreSelectionResponsableConseil(QWidget* parent = nullptr);
  // creation: a row for typing a new guardian (his name, then his first names) heads the list.
  void Preparer(TNetBase* base, std::uint32_t classe, bool creation = false);
  void Remplir();
  TSelectionResponsables* Selection() { return Modele.get(); }

  TBVSkinCheckBox* CBFiltreClasse;
  TBVSkinCheckBox* BoutonDeploiement;
  std::vector<TBVSkinCheckBox*> Lignes;
  QLineEdit* NouveauNom;
  QLineEdit* NouveauxPrenoms;

 private:
  void SaisirNouveau(bool prenoms);
  std::unique_ptr<TSelectionResponsables> Modele;
  std::unique_ptr<TSaisiePersonneConseil> Saisie;
  std::uint32_t Classe = 0;
  QScrollArea* Defilement;
  QWidget* Contenu;
  bool EnRemplissage = false;
};

// The dialog for the class: true with the chosen guardians when validated.
bool ChoisirResponsablesConseil(TNetBase* base, std::uint32_t classe, std::vector<std::uint32_t>& choisis,
                                bool creation = false);

}  // namespace brevanor
