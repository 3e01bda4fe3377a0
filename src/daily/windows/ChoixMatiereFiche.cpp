/*
 * Runs a modal list in which one subject is picked and returns its number. SelectionnerMatiere
 * builds the frame and the dialog, then Executer hands control to the dialog, which calls back
 * into TCadreChoixMatiere for the row count, the texts and selection changes. Modele holds the
 * rows, the filter and the chosen row, so the final answer is read from it and not from the
 * dialog.
 */
#include "daily/windows/ChoixMatiereFiche.h"

#include <memory>

#include "core/objects/Traduction.h"
#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Cases.h"
#include "ui/kit/windows/SaisiesStd.h"
#include "ui/kit/windows/Selec.h"

namespace brevanor {

namespace {
constexpr TChaineDeRessource RS_Titre{"WinSelectionMatiere_RS_Titre", "Sélection matière"};
constexpr TChaineDeRessource RS_SltExtraites{"WinSelectionMatiere_RS_SltExtraites", "Seulement les extraites"};
}  // namespace

TCadreChoixMatiere::TCadreChoixMatiere(TNetBase* base, std::uint32_t initiale, bool seulementExtraites,
                                       std::string libelleAucune)
    : TBVDecoSelec(nullptr), Modele(base, initiale, seulementExtraites, std::move(libelleAucune)) {
  resize(Largeur, Hauteur);
  SkinCheckBoxExtraites = new TBVSkinCheckBox(this);
  SkinCheckBoxExtraites->setObjectName("SkinCheckBoxExtraites");
  SkinCheckBoxExtraites->setGeometry(7, 3, Largeur - 14, 20);
}

void TCadreChoixMatiere::Initialiser(TBVSelec* s) {
  SkinCheckBoxExtraites->SetCaption(QString::fromStdString(TexteRessource(RS_SltExtraites)));
  // Set before the handler is assigned, so showing the initial state does not rebuild the list
  // through it.
  SkinCheckBoxExtraites->SetCoche(Modele.SeulementExtraites());
  SkinCheckBoxExtraites->OnClick = [this, s](QWidget*) {
    // The list again, keeping the choice.
    Modele.SetSeulementExtraites(SkinCheckBoxExtraites->Checked());
    s->Actualiser(1);
  };
}

// The selection is rebuilt from the model, not kept from the dialog, because row numbers shift
// when the filter changes.
bool TCadreChoixMatiere::Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) {
  selection.clear();
  if (Modele.LigneChoisie() >= 0) selection.push_back(Modele.LigneChoisie());
  nombre = static_cast<int>(Modele.Matieres().size());
  return false;
}

void TCadreChoixMatiere::SelectionModifiee(TBVSelec*, const std::vector<int>& selection) {
  Modele.Appliquer(selection.empty() ? -1 : selection.front());
}

// Applies the final selection once more; an empty one is accepted too, as row -1.
bool TCadreChoixMatiere::Valider(TBVSelec*, const std::vector<int>& selection) {
  Modele.Appliquer(selection.empty() ? -1 : selection.front());
  return true;
}

// Column 0 asks for the code, the other for the label. Titles come from the model as translation
// keys, while subject texts are shown untranslated.
QString TCadreChoixMatiere::TexteItem(int colonne, int item) const {
  const std::string t = Modele.Texte(item, colonne == 0);
  return QString::fromStdString(item < 0 ? TexteTraduit(t) : t);
}

std::uint32_t SelectionnerMatiere(TNetBase* base, std::uint32_t initiale, bool seulementExtraites,
                                  const std::string& libelleAucune, const TRect& placement) {
  // Declared before the dialog, so it is destroyed after it: SurTexte holds a reference to this
  // local.
  TCadreChoixMatiere cadre(base, initiale, seulementExtraites, libelleAucune);
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  TBVbsSkinData* skin =
      ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
  std::unique_ptr<TBVSelecAvecHandlers> s(CreerSelec<TBVSelecAvecHandlers>(
      nullptr, QString::fromStdString(TexteRessource(RS_Titre)), skin, placement));
  s->SetColonnes({TCadreChoixMatiere::LargeurCode, TCadreChoixMatiere::LargeurLibelle});
  s->SurTexte = [&cadre](TBVSelec*, int colonne, int item, int&, QFont&) { return cadre.TexteItem(colonne, item); };
  const int resultat = cadre.Executer(s.get(), OSModal | OSSansLignesVerticales, false);
  // Rows selected along the way are already in the model, so any result other than 1 must ignore
  // it and give 0.
  return resultat == 1 ? cadre.Modele.Resultat(true) : 0;
}

}  // namespace brevanor
