/*
 * Shows a modal pick list of coded entries and returns the record number the user picks, or 0.
 * fsfSelectionner builds a window for one list, and Executer creates the inner selection window,
 * hangs its text, drawing and double-click handlers on it, and runs it. Meanwhile Actualiser fills
 * the list, EstSelectionnable and SelectionModifiee keep the title row out of the selection, and
 * Valider passes the choice to Modele. The window's rows have the titles at 0 while Modele counts
 * entries from 0, so the code shifts by one between the two.
 */
#include "exchange/windows/FicheSelecFormatSconet.h"

#include <QCursor>
#include <QPainter>
#include <memory>

#include "ui/kit/ApplicationKit.h"
#include "ui/kit/Kit.h"
#include "ui/kit/controls/Libelles.h"
#include "ui/kit/lists/Cellules.h"
#include "ui/kit/lists/EditeursCellule.h"
#include "ui/kit/lists/SkinListe.h"
#include "ui/kit/models/Alignements.h"
#include "ui/kit/windows/SaisiesStd.h"

namespace brevanor {

namespace {

TBVbsSkinData* fsfSkin() {
  return ContexteKit() && EtatAffichages().Application ? EtatAffichages().Application->SkinPrincipale() : nullptr;
}

QString fsfTexte(const std::string& t) { return QString::fromStdString(t); }

}  // namespace

TFicheSelec_FormatSconet::TFicheSelec_FormatSconet(TNetBase* base, TListeSconet liste, std::uint32_t contexte)
    : Modele(base, liste, contexte) {
  setObjectName("FicheSelec_FormatSconet");
  Label_Explications = new TBVLabel(this);
  Label_Explications->setObjectName("Label_Explications");
  Label_Explications->setWordWrap(true);
  Label_Explications->SetCaption(QStringLiteral("Saisir un article :"));
}

// The window's item 0 is the titles' row: entry i is item i + 1.
bool TFicheSelec_FormatSconet::Valider(TBVSelec*, const std::vector<int>& selection) {
  if (!selection.empty()) (void)Modele.Choisir(selection.front() - 1);
  return true;
}

// Modele.Remplir writes the selected entries counted from 0 and returns the number of entries;
// both are shifted for the title row. With 12 entries and entry 4 selected, the window gets 13
// rows with row 5 selected.
bool TFicheSelec_FormatSconet::Actualiser(TBVSelec*, std::vector<int>& selection, int, int& nombre) {
  nombre = Modele.Remplir(selection) + 1;
  for (int& i : selection) ++i;
  return false;
}

// Drops the whole selection when its first row is the titles. If SetSelection notifies again, the
// empty selection stops the recursion here.
void TFicheSelec_FormatSconet::SelectionModifiee(TBVSelec* s, const std::vector<int>& selection) {
  if (s != nullptr && !selection.empty() && selection.front() == 0) s->SetSelection({});
}

bool TFicheSelec_FormatSconet::EstSelectionnable(TBVSelec*, int item, int) { return item > 0; }

// item counts from 0 here, unlike the window's rows. The result tells whether the cell could be
// edited, not whether a value was saved: a cancelled entry still returns true, so a double click
// on an editable cell does not fall through to the list's own handler.
bool TFicheSelec_FormatSconet::EditerCellule(int item, int colonne) {
  std::string avant;
  int longueur = 0;
  if (Selec_ == nullptr || !Modele.PeutEditer(item, colonne, avant, longueur)) return false;
  QString texte = fsfTexte(avant);
  TypeToucheDeValidation finale = tvAucune;
  // The list's row of the item: after the title row.
  if (EditerCelluleTexte(Selec_->ListeChoix->ListeInterne(), 0, colonne, item + 1, longueur, true, false,
                         ToucheRetourOuTabulation, finale, texte) &&
      Modele.Saisir(item, colonne, texte.toStdString()) == 1)
    ActualiserSelec(1);
  return true;
}

std::uint32_t TFicheSelec_FormatSconet::Executer() {
  const TDescriptionSelecSconet& d = Modele.Description();
  EnregistrerConstructeurFenetreArrondie(TBVSelecAvecHandlers::Classe, [](TBVCustomFormArrondie*) {});
  std::unique_ptr<TBVSelecAvecHandlers> s(
      CreerSelec<TBVSelecAvecHandlers>(nullptr, fsfTexte(TexteRessource(d.Titre)), fsfSkin(), TRect{}));
  // The window belongs to the local unique_ptr, so Selec_ must be cleared before this method
  // returns. The double-click handler and EditerCellule reach the window through it.
  Selec_ = s.get();
  s->SetColonnes({d.LargeurCode, d.LargeurLibelle});
  const QString titres[] = {d.LargeurCode == 0 ? QString() : fsfTexte(TexteRessource(d.TitreCode)), fsfTexte(TexteRessource(d.TitreLibelle))};
  // The titles in bold; the entries' texts are drawn below, in their look.
  s->SurTexte = [titres](TBVSelec*, int colonne, int item, int& drapeaux, QFont& police) {
    drapeaux = AlignementGauche;
    if (item != 0 || colonne < 0 || colonne > 1) return QString();
    police.setBold(true);
    return titres[colonne];
  };
  // Returning false leaves the title row to SurTexte. A row past the end of Elements is still
  // drawn, with an empty text.
  s->SurDessin = [this](TBVSelec*, int colonne, int item, const TRect& r, QPainter& p, bool) {
    const int ligne = item - 1;
    if (colonne < 0 || colonne > 1 || ligne < 0) return false;
    QFont police = p.font();
    QString texte;
    if (static_cast<std::size_t>(ligne) < Modele.Elements.size()) {
      const TypeAffSelecInfosSconet& e = Modele.Elements[static_cast<std::size_t>(ligne)];
      const TStyleSelecSconet style = Modele.Style(ligne);
      police.setBold(style.Gras);
      police.setItalic(style.Italique);
      p.setPen(VersQColor(style.Couleur));
      texte = fsfTexte(colonne == 0 ? e.Code : e.Libelle);
    }
    p.setFont(police);
    DessinerTexteCelluleSansFond(p, r, colonne == 0 ? 5 : 2, 2, texte, DT_SINGLELINE | DT_NOPREFIX);
    return true;
  };
  // A double click on a cell of an editable list opens its editor; else the window's own.
  if ((d.Options & OSAvecModification) != 0) {
    // The previous handler is copied before it is replaced, so that a double click where no editor
    // opens can still reach it.
    auto choix = s->ListeChoix->OnDblClick;
    s->ListeChoix->OnDblClick = [this, choix](QWidget* w) {
      const QPoint p = Selec_->ListeChoix->ListeInterne()->mapFromGlobal(QCursor::pos());
      const TListCoord c = Selec_->ListeChoix->CelluleAuPoint(p.x(), p.y(), Selec_->ListeChoix->CalculerInfosDessin());
      if (!EditerCellule(c.Y - 1, c.X) && choix) choix(w);  // row 0: the titles
    };
  }
  // The explanation above the list, as wide as the columns less 10.
  const int largeur = d.LargeurCode + d.LargeurLibelle;
  // The width is fixed before adjustSize, because the height of wrapped text depends on it.
  // Columns of 60 and 240 make a window 300 wide and a label of 290, with 5 pixels on either side.
  Label_Explications->setFixedWidth(largeur - 10);
  if (d.Explication != nullptr) {
    Label_Explications->SetCaption(fsfTexte(TexteRessource(*d.Explication)));
    Label_Explications->adjustSize();
  } else {
    Label_Explications->SetCaption({});
    Label_Explications->setFixedHeight(0);
  }
  Label_Explications->move(5, 3);
  resize(largeur, Label_Explications->height() + 6);
  const int r = TBVDecoSelec::Executer(s.get(), d.Options, false);
  Selec_ = nullptr;
  // A result other than 1 gives 0, even if Modele.Choisi was set.
  return r == 1 ? Modele.Choisi : 0;
}

namespace {

// contexte hands Modele a related record: the country for the towns, the situation for the
// professions, the profession for the situations. The other lists leave it at 0.
std::uint32_t fsfSelectionner(TNetBase* base, TListeSconet liste, std::uint32_t contexte = 0) {
  TFicheSelec_FormatSconet fiche(base, liste, contexte);
  return fiche.Executer();
}

}  // namespace

std::uint32_t TSelections_ExportElevesSconet::SelectionnerRegime(TNetBase* b) {
  return fsfSelectionner(b, TListeSconet::Regime);
}
std::uint32_t TSelections_ExportElevesSconet::SelectionnerPays(TNetBase* b) {
  return fsfSelectionner(b, TListeSconet::Pays);
}
std::uint32_t TSelections_ExportElevesSconet::SelectionnerVille(TNetBase* b, std::uint32_t pays) {
  return fsfSelectionner(b, TListeSconet::Ville, pays);
}
std::uint32_t TSelections_ExportElevesSconet::SelectionnerCivilite(TNetBase* b) {
  return fsfSelectionner(b, TListeSconet::Civilite);
}
std::uint32_t TSelections_ExportElevesSconet::SelectionnerProfession(TNetBase* b, std::uint32_t situation) {
  return fsfSelectionner(b, TListeSconet::Profession, situation);
}
std::uint32_t TSelections_ExportElevesSconet::SelectionnerProvenance(TNetBase* b) {
  return fsfSelectionner(b, TListeSconet::Provenance);
}
std::uint32_t TSelections_ExportElevesSconet::SelectionnerSituation(TNetBase* b, std::uint32_t profession) {
  return fsfSelectionner(b, TListeSconet::Situation, profession);
}
std::uint32_t TSelections_ExportElevesSconet::SelectionnerEtablissement(TNetBase* b) {
  return fsfSelectionner(b, TListeSconet::Etablissement);
}

}  // namespace brevanor
